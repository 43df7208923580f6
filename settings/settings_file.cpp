#include "settings/settings_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/ascii.h"
#include "base/errors.h"
#include "base/path_text.h"
#include "settings/profile_integer.h"

namespace koyomaru {
namespace {

// The profile functions trim blanks around a value and drop one pair of quotation marks that
// enclose it, so a pattern such as "["hh:nn"]" or one ending in a space would not read back as
// it was saved. Such a value is stored inside one more pair of double quotes, which the read
// takes off again.
std::string AsStored(std::string_view value) {
  const bool enclosed = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '"' || value.front() == '\'');
  const bool blankEdge = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
  if (!enclosed && !blankEdge) return std::string(value);
  return '"' + std::string(value) + '"';
}

}  // namespace

std::string SettingsFile::ReadString(std::string_view section, std::string_view key,
                                     std::string_view fallback) const {
  return store_.ReadString(path_, section, key, fallback);
}

void SettingsFile::ReadStringInto(std::string_view section, std::string_view key,
                                  std::string_view fallback, std::string& value) const {
  store_.ReadStringInto(path_, section, key, fallback, value);
}

std::int32_t SettingsFile::ReadInteger(std::string_view section, std::string_view key,
                                       std::int32_t fallback) const {
  return ParseProfileInteger(ReadString(section, key, "")).value_or(fallback);
}

void SettingsChanges::SetString(std::string_view section, std::string_view key,
                                std::string_view value) {
  changes_.push_back({std::string(section), std::string(key), AsStored(value)});
}

void SettingsChanges::SetInteger(std::string_view section, std::string_view key,
                                 std::int32_t value) {
  SetString(section, key, std::to_string(value));
}

void SettingsChanges::Remove(std::string_view section, std::string_view key) {
  changes_.push_back({std::string(section), std::string(key), std::nullopt});
}

void SettingsFile::Write(const SettingsChanges& changes) {
  // Nothing to change is no save: the file keeps its bytes and its time.
  if (changes.List().empty()) return;
  // Joined rather than formatted: a "%" in the path must reach the message as it is.
  switch (store_.WriteStrings(path_, changes.List())) {
    case ProfileWrite::kWritten:
      return;
    case ProfileWrite::kHeld:
      throw Exception(
          "ほかのプログラム (ウイルス対策ソフトや OneDrive など) がファイルを開いたままのため、" +
          PathText(path_) + " に書き込めません");
    case ProfileWrite::kDenied:
      throw Exception("ファイルやフォルダーのアクセス許可で置き換えが許されていないため、" +
                      PathText(path_) + " に書き込めません");
    case ProfileWrite::kLinked:
      throw Exception(
          "ハードリンクで別の名前も付いているため、置き換えるとその名前とは別のファイル"
          "に分かれてしまいます。" +
          PathText(path_) + " に書き込めません");
    case ProfileWrite::kRefused:
      break;
  }
  throw Exception(PathText(path_) + " に書き込めません");
}

void SettingsFile::WriteString(std::string_view section, std::string_view key,
                               std::string_view value) {
  SettingsChanges change;
  change.SetString(section, key, value);
  Write(change);
}

void SettingsFile::WriteInteger(std::string_view section, std::string_view key,
                                std::int32_t value) {
  SettingsChanges change;
  change.SetInteger(section, key, value);
  Write(change);
}

}  // namespace koyomaru
