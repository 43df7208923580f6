#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace koyomaru {

// One of the About box's two links.
struct AboutLink {
  std::string label;    // the label above the link
  std::string caption;  // the link's text
  std::wstring target;  // what is handed to the system
  std::string shown;    // the target as an error names it
  // The guide's own file, for a link into it: what the shell can open when it takes no
  // address with a section.
  std::wstring document;
};

// What one link opens when no address is set at build time: a section of the bundled guide.
struct GuideSection {
  std::string_view fragment;  // "" for the guide's start
  std::string_view label;
  std::string_view caption;
};

// The link to `address` when one is set at build time: it shows its own address, as the box
// always did. An empty address opens the guide beside the executable at the section, named
// by the section's own texts.
AboutLink MakeAboutLink(std::string_view address, std::string_view addressLabel,
                        const GuideSection& section, const std::filesystem::path& executablePath);

// A file: URL for a Windows path: "file:///C:/Program%20Files/a.html".
std::wstring FileUrl(std::wstring_view path);

}  // namespace koyomaru
