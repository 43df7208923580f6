#include "dialogs/about_links.h"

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

AboutLink MakeAboutLink(std::string_view address, std::string_view addressLabel,
                        const GuideSection& section, const std::string& executablePath,
                        const WidenText& widen) {
  if (!address.empty()) {
    const std::string text(address);
    return AboutLink{std::string(addressLabel), text, widen(text), text};
  }
  // Split in UTF-16, where a "\" is always a separator (in code page 932 it may be the second
  // byte of a character).
  std::wstring guide = widen(executablePath);
  guide.erase(guide.find_last_of(L"\\/:") + 1);
  const std::string narrowGuide = kHelpGuideName;
  guide += widen(narrowGuide);
  std::wstring target = FileUrl(guide);
  std::string shown = narrowGuide;
  if (!section.fragment.empty()) {
    const std::string fragment = "#" + std::string(section.fragment);
    target += widen(fragment);
    shown += fragment;
  }
  return AboutLink{std::string(section.label), std::string(section.caption), std::move(target),
                   std::move(shown)};
}

}  // namespace koyomaru
