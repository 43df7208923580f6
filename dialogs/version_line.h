#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace koyomaru {

// Splits a comma list: leading blanks (codes 1 to 32) are skipped; a comma, a run of blanks, or
// a comma with blanks around it ends a part; a part opened by a double quote runs to the
// closing quote, two quotes inside standing for one; ",," gives an empty part and a comma at
// the end gives none.
std::vector<std::string> SplitCommaText(std::string_view text);

// The part at `index`; raises EStringListError "ﾘｽﾄのｲﾝﾃﾞｯｸｽが範囲を超えています (<index>)" when
// the list is shorter.
const std::string& PartAt(const std::vector<std::string>& parts, int index);

using VersionParts = std::array<std::string, 4>;

// The first four parts of a file version such as "0.0.3.50", whose dots count as commas;
// raises the list-index error for the first part that is missing.
VersionParts FileVersionParts(std::string_view fileVersion);

// "Ver.0.0.3 [build : 50] (Release)" from the parts and the product version.
std::string VersionLine(const VersionParts& parts, std::string_view productVersion);

}  // namespace koyomaru
