#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace koyomaru {

// An icon picture handed out by the platform; the About box only holds it.
class Icon {
 public:
  virtual ~Icon() = default;
};

// The version block of an executable file (version.dll's three functions).
class VersionBlockSource {
 public:
  virtual ~VersionBlockSource() = default;
  // The size in bytes of the file's version block, 0 when it has none.
  virtual std::uint32_t InfoSize(const std::filesystem::path& path) = 0;
  // Reads the block into `block`, which holds the size asked before; false on failure.
  virtual bool Read(const std::filesystem::path& path, std::vector<char>& block) = 0;
  // Looks up a value path such as "\StringFileInfo\041103A4\FileVersion", the value as code
  // page 932 text; false on failure.
  virtual bool Query(const std::vector<char>& block, const std::string& subBlock,
                     std::string& value) = 0;
};

// Hands a link target to the system's handler for its scheme, by two roads.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // The hyperlink navigator (urlmon); false when it reports a failure.
  virtual bool Navigate(const std::wstring& target) = 0;
  // The shell's "open" verb; false when the shell reports a failure.
  virtual bool ShellOpen(const std::wstring& target) = 0;
};

// The program's own icon resources.
class IconSource {
 public:
  virtual ~IconSource() = default;
  // The icon resource by name at the system's standard icon size; null when missing.
  virtual std::unique_ptr<Icon> Load(const std::string& name) = 0;
};

}  // namespace koyomaru
