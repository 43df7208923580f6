#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dialogs/about_services.h"
#include "platform/application.h"
#include "platform/form.h"
#include "settings/profile_store.h"

namespace koyomaru::dialogs_testing {

struct Box {
  std::string text;
  std::string caption;
  unsigned flags;
  friend bool operator==(const Box&, const Box&) = default;
};

class RecordingApplication : public Application {
 public:
  const std::string& Title() const override { return title; }
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    boxes.push_back({text, caption, flags});
    return 1;
  }
  void ShowException(const std::exception& error) override { errors.push_back(error.what()); }
  void ProcessMessages() override {}
  void HelpCommand(unsigned command, std::uintptr_t data) override {
    helpCommands.emplace_back(command, data);
  }
  void Terminate() override {}

  std::string title = "KSW-暦丸くん(爆)";
  std::vector<Box> boxes;
  std::vector<std::string> errors;
  std::vector<std::pair<unsigned, std::uintptr_t>> helpCommands;
};

struct Write {
  std::string path, section, key;
  std::optional<std::string> value;  // nothing: the key was removed
  friend bool operator==(const Write&, const Write&) = default;
  friend void PrintTo(const Write& write, std::ostream* out) {
    *out << write.path << " [" << write.section << "] " << write.key << "="
         << write.value.value_or("(removed)");
  }
};

// Initialization files in memory, keyed by path; records the keys written in order, counts
// the saves, and can refuse every save, as a read-only file or one another program holds.
class MemoryProfileStore : public ProfileStore {
 public:
  std::string ReadString(const std::filesystem::path& path, std::string_view section,
                         std::string_view key, std::string_view fallback) override {
    auto it = values.find({path.string(), std::string(section), std::string(key)});
    return it == values.end() ? std::string(fallback) : it->second;
  }
  ProfileWrite WriteStrings(const std::filesystem::path& path,
                            std::span<const ProfileChange> changes) override {
    if (refusal) {
      ++refused;
      return *refusal;
    }
    ++saves;
    for (const ProfileChange& change : changes) {
      writes.push_back({path.string(), change.section, change.key, change.value});
      if (change.value) {
        values[{path.string(), change.section, change.key}] = *change.value;
      } else {
        values.erase({path.string(), change.section, change.key});
      }
    }
    return ProfileWrite::kWritten;
  }
  void Set(const std::string& path, const std::string& section, const std::string& key,
           const std::string& value) {
    values[{path, section, key}] = value;
  }
  std::optional<std::string> Get(const std::string& path, const std::string& section,
                                 const std::string& key) const {
    auto it = values.find({path, section, key});
    if (it == values.end()) return std::nullopt;
    return it->second;
  }

  std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
  std::vector<Write> writes;
  std::optional<ProfileWrite> refusal;  // every save ends so, writing nothing
  int refused = 0;
  int saves = 0;
};

// A window that records what the form asks of it.
class RecordingView : public FormView {
 public:
  explicit RecordingView(std::vector<std::string>& log) : log_(log) {}
  int RunModal() override {
    log_.push_back("RunModal");
    if (whileShown) whileShown();
    return result_;
  }
  void EndModal(int result) override {
    result_ = result;
    log_.push_back("EndModal " + std::to_string(result));
  }
  void PostRelease() override { log_.push_back("PostRelease"); }

  // What the user does while the window shows.
  std::function<void()> whileShown;

 private:
  std::vector<std::string>& log_;
  int result_ = kModalResultNone;
};

class NamedIcon : public Icon {
 public:
  explicit NamedIcon(std::string name) : name(std::move(name)) {}
  std::string name;
};

class RecordingIcons : public IconSource {
 public:
  std::unique_ptr<Icon> Load(const std::string& name) override {
    loads.push_back(name);
    return std::make_unique<NamedIcon>(name);
  }
  std::vector<std::string> loads;
};

// A version block as a table of string values; the bytes of the block are a marker that tells
// whether the caller hands back the block it was given.
class TableVersionBlock : public VersionBlockSource {
 public:
  std::uint32_t InfoSize(const std::filesystem::path& path) override {
    sizePaths.push_back(path.string());
    return size;
  }
  bool Read(const std::filesystem::path&, std::vector<char>& block) override {
    ++reads;
    // As on Windows: a file without a version block has nothing to read.
    if (!readable || size == 0 || block.size() != size) return false;
    for (char& byte : block) byte = 'V';
    return true;
  }
  bool Query(const std::vector<char>& block, const std::string& subBlock,
             std::string& value) override {
    queries.push_back(subBlock);
    if (block.size() != size || (size > 0 && block.front() != 'V')) return false;
    auto it = strings.find(subBlock);
    if (it == strings.end()) return false;
    value = it->second;
    return true;
  }
  void Set(const std::string& key, const std::string& value) {
    strings["\\StringFileInfo\\041103A4\\" + key] = value;
  }
  void Erase(const std::string& key) { strings.erase("\\StringFileInfo\\041103A4\\" + key); }

  std::uint32_t size = 64;
  bool readable = true;
  std::map<std::string, std::string> strings;
  std::vector<std::string> sizePaths;
  std::vector<std::string> queries;
  int reads = 0;
};

// Both roads to a link, as Windows answers them: the navigator fails where the thread has not
// joined a COM apartment (CO_E_NOTINITIALIZED), the shell where no program takes the scheme.
class RecordingLinks : public LinkOpener {
 public:
  bool Navigate(const std::wstring& target) override {
    targets.push_back(target);
    calls.push_back("navigate");
    return navigatorWorks;
  }
  bool ShellOpen(const std::wstring& target) override {
    shellTargets.push_back(target);
    calls.push_back("shell");
    const bool address = target.find(L':') != std::wstring::npos && target.find(L':') > 1;
    return address ? shellWorks : shellOpensFiles;
  }

  bool navigatorWorks = true;
  bool shellWorks = true;                  // for addresses ("file:///…#report", "mailto:")
  bool shellOpensFiles = true;             // for a plain file name ("C:\Tools\koyomaru.html")
  std::vector<std::wstring> targets;       // handed to the navigator
  std::vector<std::wstring> shellTargets;  // handed to the shell
  std::vector<std::string> calls;
};

}  // namespace koyomaru::dialogs_testing
