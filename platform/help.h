#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/system_locale.h"

namespace koyomaru {

// The user guide that both help commands open, kept beside the executable.
inline constexpr char kHelpGuideName[] = "koyomaru.html";

// What opening the help needs from the system; tests stand in a fake that behaves as Windows.
class HelpSystem {
 public:
  virtual ~HelpSystem() = default;

  // True when the path names a file (not a folder).
  virtual bool FileExists(const std::string& path) const = 0;
  // Hands the document to the program that opens its kind of file (the default browser for the
  // guide); false when no program took it.
  virtual bool OpenDocument(const std::string& path) = 0;
  // Opens a WinHelp file with a help command.
  virtual void OpenWinHelp(const std::string& path, unsigned command, std::uintptr_t data) = 0;
};

// The folder part of a Windows path, with its last "\" ("C:\Tools\" for "C:\Tools\a.exe").
// A "\" that is the second byte of a double-byte character ("ソ" is 0x83 0x5C) is no separator.
std::string FolderOf(std::string_view path, const SystemLocale& system);

// Opens the help beside the executable: the guide in the default browser; where a WinHelp file
// of the given name lies there instead, that file with the help command, as the program always
// did. Raises Exception naming the guide when neither file is there or no browser takes it.
void OpenHelp(HelpSystem& help, const SystemLocale& system, std::string_view executablePath,
              std::string_view winHelpFile, unsigned command, std::uintptr_t data);

}  // namespace koyomaru
