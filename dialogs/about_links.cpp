#include "dialogs/about_links.h"

#include "base/cp932_text.h"
#include "base/path_text.h"
#include "platform/help.h"

namespace koyomaru {

std::wstring FileUrl(std::wstring_view path) {
  std::wstring url = L"file:///";
  for (const wchar_t c : path) {
    // Only what would end the path or change its meaning is escaped; other characters stay as
    // they are, which the shell reads without guessing at a code page.
    switch (c) {
      case L'\\':
        url += L'/';
        break;
      case L' ':
        url += L"%20";
        break;
      case L'#':
        url += L"%23";
        break;
      case L'%':
        url += L"%25";
        break;
      default:
        url += c;
    }
  }
  return url;
}

namespace {

// UTF-16 as the system takes it, unit for unit.
std::wstring Wide(const std::u16string& utf16) { return {utf16.begin(), utf16.end()}; }
std::wstring Wide(std::string_view text) { return Wide(Utf16FromCp932(text)); }

}  // namespace

AboutLink MakeAboutLink(std::string_view address, std::string_view addressLabel,
                        const GuideSection& section, const std::filesystem::path& executablePath) {
  if (!address.empty()) {
    const std::string text(address);
    return AboutLink{std::string(addressLabel), text, Wide(text), text, {}};
  }
  const std::wstring guide = Wide(PathUtf16(executablePath.parent_path() / kHelpGuideName));
  std::wstring target = FileUrl(guide);
  std::string shown = kHelpGuideName;
  if (!section.fragment.empty()) {
    // Appended rather than `"#" + ...`: GCC 12 at -O3 misreads that concatenation as an
    // overlapping copy (-Wrestrict).
    std::string fragment = "#";
    fragment += section.fragment;
    target += Wide(fragment);
    shown += fragment;
  }
  return AboutLink{std::string(section.label), std::string(section.caption), std::move(target),
                   std::move(shown), guide};
}

}  // namespace koyomaru
