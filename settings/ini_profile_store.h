#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "settings/file_bytes.h"
#include "settings/file_replace.h"
#include "settings/ini_encoding.h"
#include "settings/profile_store.h"

namespace koyomaru {

// The profile functions where Windows does not supply them. A read takes the file as last read
// while its stamp (identity, size, modification time) is unchanged, as the profile functions of
// Windows keep theirs, so a refresh of a large file reads it once; a write replaces the file in
// one step, so the file is either as it was or as it should be after the write. A file in UTF-8
// or UTF-16 (with a byte-order mark, or UTF-8 without one as DecodeIniFile tells it) is read in
// the ANSI code page and stays in its encoding.
class IniProfileStore : public ProfileStore {
 public:
  IniProfileStore() : IniProfileStore(SystemReplaceSteps()) {}
  explicit IniProfileStore(FileReplaceSteps steps) : steps_(std::move(steps)) {}

  std::string ReadString(const std::filesystem::path& path, std::string_view section,
                         std::string_view key, std::string_view fallback) override;
  void ReadStringInto(const std::filesystem::path& path, std::string_view section,
                      std::string_view key, std::string_view fallback, std::string& value) override;
  ProfileWrite WriteStrings(const std::filesystem::path& path,
                            std::span<const ProfileChange> changes) override;

 private:
  struct LoadedFile {
    FileBytes::State state = FileBytes::State::kMissing;
    IniText text;
  };

  // The file as it is now, read anew unless the kept copy is known to be the same.
  const LoadedFile& Load(const std::filesystem::path& path);

  FileReplaceSteps steps_;
  std::filesystem::path keptPath_;
  FileStamp keptStamp_;
  bool keptSettled_ = false;  // the stamp tells every later change of the kept file apart
  LoadedFile kept_;
};

}  // namespace koyomaru
