#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace koyomaru {

// The user guide that both help commands open, kept beside the executable.
inline constexpr char kHelpGuideName[] = "koyomaru.html";

// What opening the help needs from the system; tests stand in a fake that behaves as Windows.
class HelpSystem {
 public:
  virtual ~HelpSystem() = default;

  // True when the path names a file (not a folder).
  virtual bool FileExists(const std::filesystem::path& path) const = 0;
  // Hands the document to the program that opens its kind of file (the default browser for the
  // guide); false when no program took it.
  virtual bool OpenDocument(const std::filesystem::path& path) = 0;
  // Opens a WinHelp file with a help command.
  virtual void OpenWinHelp(const std::filesystem::path& path, unsigned command,
                           std::uintptr_t data) = 0;
};

// Opens the help beside the executable: the guide in the default browser; where a WinHelp file
// of the given name lies there instead, that file with the help command, as the program always
// did. Raises Exception naming the guide when neither file is there or no browser takes it.
void OpenHelp(HelpSystem& help, const std::filesystem::path& executablePath,
              std::string_view winHelpFile, unsigned command, std::uintptr_t data);

}  // namespace koyomaru
