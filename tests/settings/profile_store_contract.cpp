#include "tests/settings/profile_store_contract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/path_text.h"
#include "settings/file_replace.h"
#include "settings/settings_file.h"
#include "settings/stamp_settings.h"
#include "tests/settings/test_folder.h"

namespace koyomaru::testing {
namespace {

// A settings file as a user might have written it by hand on Windows: Shift_JIS, CRLF.
constexpr char kHandWritten[] =
    "[Main]\r\n"
    "Main=gggee/mm/dd(aaa)\r\n"
    "SMenuNum=2\r\n"
    "\r\n"
    "[Menu1]\r\n"
    "Name=h\"時\"n\"分\"\r\n";

TEST_P(ProfileStoreContract, MissingFileYieldsTheDefaultAndIsNotCreated) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  const std::filesystem::path inMissingFolder = folder_.Path("nowhere") / "koyomaru.ini";

  EXPECT_EQ(Read(path, "Main", "Main", "yyyy/mm/dd"), "yyyy/mm/dd");
  EXPECT_EQ(Read(path, "Main", "SMenuNum", ""), "");
  EXPECT_EQ(Read(inMissingFolder, "Main", "Main"), "<default>");
  EXPECT_FALSE(Exists(path));
  EXPECT_FALSE(Exists(folder_.Path("nowhere")));
}

TEST_P(ProfileStoreContract, HandWrittenShiftJisCrlfFileReadsBack) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  WriteBytes(path, kHandWritten);

  EXPECT_EQ(Read(path, "Main", "Main"), "gggee/mm/dd(aaa)");
  EXPECT_EQ(Read(path, "Main", "SMenuNum"), "2");
  EXPECT_EQ(Read(path, "Menu1", "Name"), "h\"時\"n\"分\"");
  // A count of 2 with no section Menu2: that pattern is simply missing.
  EXPECT_EQ(Read(path, "Menu2", "Name", "yyyy/mm/dd"), "yyyy/mm/dd");
}

// Text as UTF-16LE bytes with the byte-order mark that Notepad writes.
std::string Utf16LeFile(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::string Utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

// Files that editors other than the settings dialog leave: old Mac line ends, UTF-8 and UTF-16
// with a byte-order mark. The values reach the program in its code page; a character that the
// code page lacks reads as "?" for each UTF-16 unit.
struct ForeignFile {
  const char* name;
  std::string bytes;
  std::string_view mark;  // the bytes the file begins with, a write included
  const char* menu2;      // Menu2's name as read
};

std::vector<ForeignFile> ForeignFiles() {
  return {
      {"lone CR line ends",
       "[Main]\rMain=gggee/mm/dd(aaa)\rSMenuNum=2\r\r[Menu1]\rName=h\"時\"n\"分\"\r[Menu2]\r"
       "Name=?\r",
       "[", "?"},
      {"UTF-8 with a byte-order mark",
       Utf8(u8"\uFEFF[Main]\r\nMain=gggee/mm/dd(aaa)\r\nSMenuNum=2\r\n\r\n[Menu1]\r\n"
            u8"Name=h\"時\"n\"分\"\r\n[Menu2]\r\nName=\u2216\r\n"),
       "\xEF\xBB\xBF[", "?"},
      {"UTF-16LE with a byte-order mark",
       Utf16LeFile(u"[Main]\r\nMain=gggee/mm/dd(aaa)\r\nSMenuNum=2\r\n\r\n[Menu1]\r\n"
                   u"Name=h\"時\"n\"分\"\r\n[Menu2]\r\nName=\U0001F600\r\n"),
       std::string_view("\xFF\xFE[\0", 4), "??"},
  };
}

TEST_P(ProfileStoreContract, ForeignLineEndsAndUnicodeFilesReadAsTheProfileFunctionsReadThem) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  for (const ForeignFile& file : ForeignFiles()) {
    SCOPED_TRACE(file.name);
    WriteBytes(path, file.bytes);
    EXPECT_EQ(Read(path, "Main", "Main"), "gggee/mm/dd(aaa)");
    EXPECT_EQ(Read(path, "main", "SMENUNUM"), "2");
    EXPECT_EQ(Read(path, "Menu1", "Name"), "h\"時\"n\"分\"");
    EXPECT_EQ(Read(path, "Menu2", "Name"), file.menu2);
    EXPECT_EQ(Read(path, "Menu3", "Name"), "<default>");
  }
}

TEST_P(ProfileStoreContract, WritesKeepAForeignFileInItsEncoding) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  for (const ForeignFile& file : ForeignFiles()) {
    SCOPED_TRACE(file.name);
    WriteBytes(path, file.bytes);
    ASSERT_TRUE(store_->WriteString(path, "Menu1", "Name", "予定表ソ"));
    ASSERT_TRUE(store_->WriteString(path, "Menu3", "Name", "ーゼゾ"));
    EXPECT_EQ(Read(path, "Menu1", "Name"), "予定表ソ");
    EXPECT_EQ(Read(path, "Menu3", "Name"), "ーゼゾ");
    EXPECT_EQ(Read(path, "Main", "Main"), "gggee/mm/dd(aaa)");
    EXPECT_EQ(Read(path, "Main", "SMenuNum"), "2");
    EXPECT_TRUE(ReadBytes(path).starts_with(file.mark));
  }
}

TEST_P(ProfileStoreContract, EmptyValueIsNotAMissingKey) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  WriteBytes(path, "[Main]\r\nMain=\r\n");
  EXPECT_EQ(Read(path, "Main", "Main", "yyyy/mm/dd"), "");
  EXPECT_EQ(Read(path, "Main", "SMenuNum", "0"), "0");

  ASSERT_TRUE(store_->WriteString(path, "Menu1", "Name", ""));
  EXPECT_EQ(Read(path, "Menu1", "Name", "yyyy/mm/dd"), "");
}

TEST_P(ProfileStoreContract, FileSyntaxAsTheProfileFunctionsReadIt) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  WriteBytes(path,
             "; made by hand\r\n"
             "[main]\r\n"
             "MAIN=upper key\r\n"
             "  Spaced   =   around equals   \r\n"
             "Quoted=\"  in quotes  \"\r\n"
             "Single='  in single quotes  '\r\n"
             "Unmatched=\"left only\r\n"
             "Twice=first\r\n"
             "Twice=second\r\n"
             "[Main]\r\n"
             "Later=in a second section of the same name\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* want;
  };
  const Case cases[] = {
      {"Main", "Main", "upper key"},       {"MAIN", "main", "upper key"},
      {"Main", "Spaced", "around equals"}, {"Main", "Quoted", "  in quotes  "},
      {"Main", "Twice", "first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(Read(path, c.section, c.key), c.want);
  }
}

TEST_P(ProfileStoreContract, LongValuesAreCutTo1023Bytes) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  const std::string ascii(2000, 'y');
  WriteBytes(path, "[Main]\r\nMain=" + ascii + "\r\n");
  EXPECT_EQ(Read(path, "Main", "Main"), ascii.substr(0, 1023));

  ASSERT_TRUE(store_->WriteString(path, "Menu1", "Name", ascii));
  EXPECT_EQ(Read(path, "Menu1", "Name"), ascii.substr(0, 1023));

  // Double-byte text may lose the character that the cut splits, but never gains bytes.
  std::string kanji;
  while (kanji.size() < 2000) kanji += "時";
  ASSERT_TRUE(store_->WriteString(path, "Menu2", "Name", kanji));
  const std::string read = Read(path, "Menu2", "Name");
  EXPECT_GE(read.size(), 1022u);
  EXPECT_LE(read.size(), 1023u);
  EXPECT_EQ(read, kanji.substr(0, read.size()));
}

TEST_P(ProfileStoreContract, WrittenValuesReadBackUnchanged) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  // The second bytes of 表 and ソ are "\", of ー and ゼ "[", of ゾ "]": a byte-wise reader that
  // looked for those characters would cut these values apart.
  const char* values[] = {
      "gggee/mm/dd(aaa)",
      "h\"時\"n\"分\"s\"秒\"",
      "yyyy\"年\"m\"月\"d\"日\"(dddd)",
      "予定表ソ",
      "ーゼゾ",
      "ゾ",
      "a=b",
      "[Menu1]",
      "x;y",
  };
  for (const char* value : values) {
    SCOPED_TRACE(value);
    ASSERT_TRUE(store_->WriteString(path, "Main", "Main", value));
    EXPECT_EQ(Read(path, "Main", "Main"), value);
  }
}

TEST_P(ProfileStoreContract, AccessorReadsBackPatternsThatTheFileSyntaxWouldAlter) {
  SettingsFile settings(*store_, folder_.Path("koyomaru.ini"));
  const char* patterns[] = {
      "\"[\"hh:nn\"]\"", "'['hh:nn']'", "\"\"",  "''",       "\"", "\"a", "a'",
      " yyyy",           "yyyy ",       "\tx\t", " \"時\" ",
  };
  for (const char* pattern : patterns) {
    SCOPED_TRACE(pattern);
    settings.WriteString("Main", "Main", pattern);
    EXPECT_EQ(settings.ReadString("Main", "Main", "<default>"), pattern);
  }
}

TEST_P(ProfileStoreContract, WriteCreatesTheFileAndItsSections) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  ASSERT_TRUE(store_->WriteString(path, "Main", "Main", "gggee/mm/dd(aaa)"));
  ASSERT_TRUE(store_->WriteString(path, "Main", "SMenuNum", "2"));
  ASSERT_TRUE(store_->WriteString(path, "Menu1", "Name", "yyyy/mm/dd"));
  ASSERT_TRUE(store_->WriteString(path, "Menu2", "Name", "h:n"));

  EXPECT_TRUE(Exists(path));
  EXPECT_EQ(Read(path, "Main", "Main"), "gggee/mm/dd(aaa)");
  EXPECT_EQ(Read(path, "Main", "SMenuNum"), "2");
  EXPECT_EQ(Read(path, "Menu1", "Name"), "yyyy/mm/dd");
  EXPECT_EQ(Read(path, "Menu2", "Name"), "h:n");
}

TEST_P(ProfileStoreContract, FirstSaveLaysTheCountOutBesideTheMainPattern) {
  // The count is written after the sub patterns, yet it joins its own section: the file reads
  // as it did when the count came second.
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  SettingsFile settings(*store_, path);
  SaveStampSettings(settings, {{"gggee/mm/dd(aaa)"}, {{"yy/mm/dd"}, {"h:n"}}});
  std::string lines;
  std::istringstream file(ReadBytes(path));
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines += line + "|";
  }
  EXPECT_EQ(lines,
            "[Main]|Main=gggee/mm/dd(aaa)|SMenuNum=2|[Menu1]|Name=yy/mm/dd|[Menu2]|Name=h:n|");
}

TEST_P(ProfileStoreContract, WriteKeepsEveryOtherSectionAndKey) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  WriteBytes(path, std::string(kHandWritten) +
                       "[Menu11]\r\nName=beyond the menu\r\n"
                       "[Other]\r\nkept=as it was\r\n");

  ASSERT_TRUE(store_->WriteString(path, "Main", "Main", "yyyy/mm/dd"));
  ASSERT_TRUE(store_->WriteString(path, "Menu1", "Extra", "new key"));
  ASSERT_TRUE(store_->WriteString(path, "Menu3", "Name", "new section"));

  EXPECT_EQ(Read(path, "Main", "Main"), "yyyy/mm/dd");
  EXPECT_EQ(Read(path, "Main", "SMenuNum"), "2");
  EXPECT_EQ(Read(path, "Menu1", "Name"), "h\"時\"n\"分\"");
  EXPECT_EQ(Read(path, "Menu1", "Extra"), "new key");
  EXPECT_EQ(Read(path, "Menu3", "Name"), "new section");
  EXPECT_EQ(Read(path, "Menu11", "Name"), "beyond the menu");
  EXPECT_EQ(Read(path, "Other", "kept"), "as it was");
}

TEST_P(ProfileStoreContract, WriteFindsTheKeyRegardlessOfCase) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  WriteBytes(path, "[main]\r\nmain=old\r\nsmenunum=1\r\n");
  ASSERT_TRUE(store_->WriteString(path, "Main", "Main", "new"));
  // Had the write opened a second [Main], the first one's old value would still be read.
  EXPECT_EQ(Read(path, "Main", "Main"), "new");
  EXPECT_EQ(Read(path, "Main", "SMenuNum"), "1");
}

TEST_P(ProfileStoreContract, IntegersRoundTripThroughTheAccessor) {
  SettingsFile settings(*store_, folder_.Path("koyomaru.ini"));
  for (const std::int32_t value : {0, 10, -1, 2147483647, -2147483647 - 1}) {
    SCOPED_TRACE(value);
    settings.WriteInteger("Main", "SMenuNum", value);
    EXPECT_EQ(settings.ReadInteger("Main", "SMenuNum", 99), value);
    EXPECT_EQ(settings.ReadString("Main", "SMenuNum", ""), std::to_string(value));
  }
}

TEST_P(ProfileStoreContract, RefusedWriteReportsTheFileAndChangesNothing) {
  // A regular file where the settings file's folder should be: no system lets that be written,
  // whoever runs the test.
  const std::filesystem::path blocker = folder_.Path("blocker");
  WriteBytes(blocker, "not a folder\r\n");
  const std::filesystem::path path = folder_.Root() / "blocker" / "koyomaru.ini";

  EXPECT_FALSE(store_->WriteString(path, "Main", "Main", "yyyy"));

  SettingsFile settings(*store_, path);
  try {
    settings.WriteString("Main", "Main", "yyyy");
    FAIL() << "the refused write raised nothing";
  } catch (const Exception& error) {
    EXPECT_EQ(std::string(error.what()), PathText(path) + " に書き込めません");
    EXPECT_STREQ(error.ClassName(), "Exception");
  }
  EXPECT_EQ(ReadBytes(blocker), "not a folder\r\n");
}

// A rename that another program refuses the first `refusals` times, as a scanner holding the
// file for a moment does; each pause between tries is recorded instead of slept.
struct ScannerHeldRename {
  explicit ScannerHeldRename(int refusals) : refusals(refusals) {}

  int refusals;
  int tries = 0;
  std::vector<int> pauses;  // milliseconds

  FileReplaceSteps Steps() {
    FileReplaceSteps steps = SystemReplaceSteps();
    steps.rename = [this, system = steps.rename](NativeFile file, const std::filesystem::path& from,
                                                 const std::filesystem::path& to) {
      return ++tries <= refusals ? RenameResult::kRefusedForNow : system(file, from, to);
    };
    steps.wait = [this](int milliseconds) { pauses.push_back(milliseconds); };
    return steps;
  }
};

std::vector<std::string> FilesIn(const TestFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Root())) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

const std::vector<ProfileChange> kOneOk = {
    {"Main", "Main", "gggee/mm/dd(aaa)"}, {"Menu1", "Name", "h\"時\"n\"分\""},
    {"Menu2", "Name", "yy/mm/dd"},        {"Main", "SMenuNum", "2"},
    {"Hotkey", "Key", "Ctrl+Alt+D"},      {"Hotkey", "Paste", "1"},
};

TEST_P(ProfileStoreContract, ABatchIsTheSameFileAsItsKeysWrittenOneByOne) {
  const std::filesystem::path oneByOne = folder_.Path("one-by-one.ini");
  const std::filesystem::path batch = folder_.Path("batch.ini");
  for (const std::filesystem::path& path : {oneByOne, batch}) WriteBytes(path, kHandWritten);
  for (const ProfileChange& change : kOneOk) {
    ASSERT_TRUE(store_->WriteString(oneByOne, change.section, change.key, *change.value));
  }
  ASSERT_EQ(store_->WriteStrings(batch, kOneOk), ProfileWrite::kWritten);
  EXPECT_EQ(ReadBytes(batch), ReadBytes(oneByOne));
}

TEST_P(ProfileStoreContract, ARenameRefusedForAMomentIsTriedAgainAndTheFileIsWhollyNew) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  const std::filesystem::path expected = folder_.Path("expected.ini");
  for (const int refusals : {1, static_cast<int>(kRenamePauses.size())}) {
    SCOPED_TRACE(refusals);
    for (const std::filesystem::path& file : {path, expected}) WriteBytes(file, kHandWritten);
    ASSERT_EQ(GetParam().make()->WriteStrings(expected, kOneOk), ProfileWrite::kWritten);
    ScannerHeldRename scanner(refusals);
    EXPECT_EQ(GetParam().makeWithSteps(scanner.Steps())->WriteStrings(path, kOneOk),
              ProfileWrite::kWritten);
    EXPECT_EQ(ReadBytes(path), ReadBytes(expected));
    EXPECT_EQ(scanner.tries, refusals + 1);
    EXPECT_EQ(scanner.pauses, std::vector(kRenamePauses.begin(), kRenamePauses.begin() + refusals));
  }
  std::vector<std::string> names = FilesIn(folder_);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"expected.ini", "koyomaru.ini"}));
}

TEST_P(ProfileStoreContract, ARenameRefusedThroughEveryPauseLeavesTheFileAndNoTemporary) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  WriteBytes(path, kHandWritten);
  ScannerHeldRename scanner(1000);
  const auto store = GetParam().makeWithSteps(scanner.Steps());
  EXPECT_EQ(store->WriteStrings(path, kOneOk), ProfileWrite::kHeld);
  EXPECT_EQ(ReadBytes(path), kHandWritten);
  EXPECT_EQ(FilesIn(folder_), std::vector<std::string>{"koyomaru.ini"});
  // The pauses add up to about a second: long enough for a scan, short enough to wait through.
  EXPECT_EQ(scanner.tries, static_cast<int>(kRenamePauses.size()) + 1);
  int waited = 0;
  for (const int pause : scanner.pauses) waited += pause;
  EXPECT_GE(waited, 800);
  EXPECT_LE(waited, 1200);

  SettingsFile settings(*store, path);
  try {
    settings.WriteString("Main", "Main", "yyyy");
    FAIL() << "the held file raised nothing";
  } catch (const Exception& error) {
    EXPECT_EQ(
        std::string(error.what()),
        "ほかのプログラム (ウイルス対策ソフトや OneDrive など) がファイルを開いたままのため、" +
            PathText(path) + " に書き込めません");
  }
  EXPECT_EQ(ReadBytes(path), kHandWritten);
}

// The user may not replace the file (no DELETE on it, nor DELETE_CHILD on its folder; on POSIX
// no write permission on the folder): said at once, with its own reason, and never waited on
// as a hold would be.
TEST_P(ProfileStoreContract, AReplacementThePermissionsRefuseIsToldAtOnceWithoutAWait) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  WriteBytes(path, kHandWritten);
  ScannerHeldRename scanner(1000);
  FileReplaceSteps steps = scanner.Steps();
  std::vector<std::filesystem::path> asked;
  steps.access = [&asked](const std::filesystem::path& target) {
    asked.push_back(target);
    return ReplaceAccess::kDenied;
  };
  const auto store = GetParam().makeWithSteps(steps);
  EXPECT_EQ(store->WriteStrings(path, kOneOk), ProfileWrite::kDenied);
  EXPECT_EQ(asked, std::vector<std::filesystem::path>{path});
  EXPECT_EQ(scanner.tries, 0);
  EXPECT_TRUE(scanner.pauses.empty());
  EXPECT_EQ(ReadBytes(path), kHandWritten);
  EXPECT_EQ(FilesIn(folder_), std::vector<std::string>{"koyomaru.ini"});

  SettingsFile settings(*store, path);
  try {
    settings.WriteString("Main", "Main", "yyyy");
    FAIL() << "the refusal raised nothing";
  } catch (const Exception& error) {
    EXPECT_EQ(std::string(error.what()),
              "ファイルやフォルダーのアクセス許可で置き換えが許されていないため、" +
                  PathText(path) + " に書き込めません");
  }
}

// A replacement would leave the file's other name on the old contents, splitting the two for
// good: refused, saying why, with both names as they were.
TEST_P(ProfileStoreContract, AHardLinkedFileIsRefusedAndNotSplit) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  const std::filesystem::path other = folder_.Path("other-name.ini");
  WriteBytes(path, kHandWritten);
  std::filesystem::create_hard_link(path, other);
  EXPECT_EQ(store_->WriteStrings(path, kOneOk), ProfileWrite::kLinked);
  EXPECT_EQ(ReadBytes(path), kHandWritten);
  EXPECT_EQ(ReadBytes(other), kHandWritten);
  std::vector<std::string> names = FilesIn(folder_);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"koyomaru.ini", "other-name.ini"}));

  SettingsFile settings(*store_, path);
  try {
    settings.WriteString("Main", "Main", "yyyy");
    FAIL() << "the refusal raised nothing";
  } catch (const Exception& error) {
    EXPECT_EQ(std::string(error.what()),
              "ハードリンクで別の名前も付いているため、置き換えるとその名前とは別のファイルに分かれ"
              "てしまいます。" +
                  PathText(path) + " に書き込めません");
  }

  // With the other name gone, the file is its own again and is replaced.
  std::filesystem::remove(other);
  EXPECT_EQ(store_->WriteStrings(path, kOneOk), ProfileWrite::kWritten);
}

// A change without a value takes the key from the file in the same replacement as the others;
// removing what the file does not hold leaves the file, and a missing file, alone.
TEST_P(ProfileStoreContract, ARemovalTakesTheKeyAndLeavesEveryOtherByte) {
  const std::filesystem::path path = folder_.Path("koyomaru.ini");
  WriteBytes(path, std::string(kHandWritten) + "Digits=kanji\r\nGannen=1");
  const std::vector<ProfileChange> changes = {
      {"Menu1", "Digits", std::nullopt},
      {"Main", "Main", "yyyy"},
      {"Menu1", "Gannen", std::nullopt},
  };
  ASSERT_EQ(store_->WriteStrings(path, changes), ProfileWrite::kWritten);
  EXPECT_EQ(ReadBytes(path),
            "[Main]\r\nMain=yyyy\r\nSMenuNum=2\r\n\r\n[Menu1]\r\nName=h\"時\"n\"分\"\r\n");
  EXPECT_EQ(Read(path, "Menu1", "Digits"), "<default>");

  const std::vector<ProfileChange> absent = {{"Main", "Digits", std::nullopt},
                                             {"Calendar", "FiscalYearStart", std::nullopt}};
  const std::string before = ReadBytes(path);
  EXPECT_EQ(store_->WriteStrings(path, absent), ProfileWrite::kWritten);
  EXPECT_EQ(ReadBytes(path), before);
  const std::filesystem::path missing = folder_.Path("missing.ini");
  EXPECT_EQ(store_->WriteStrings(missing, absent), ProfileWrite::kWritten);
  EXPECT_FALSE(Exists(missing));
}

}  // namespace
}  // namespace koyomaru::testing
