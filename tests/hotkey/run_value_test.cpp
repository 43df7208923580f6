#include "startup/run_value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/cp932_text.h"
#include "base/errors.h"
#include "startup/startup_entry.h"
#include "tests/hotkey/fake_run_key.h"

namespace koyomaru {
namespace {

// "C:\Program Files\暦丸 ツール\𠮷田\koyomaru.exe" in UTF-8: blanks, and characters that code
// page 932 either holds with second bytes in the ASCII range (ツ is 0x83 0x63, "c") or lacks.
const std::string kJapanesePath =
    "C:\\Program Files\\\xE6\x9A\xA6\xE4\xB8\xB8 \xE3\x83\x84\xE3\x83\xBC\xE3\x83\xAB\\"
    "\xF0\xA0\xAE\xB7\xE7\x94\xB0\\koyomaru.exe";

TEST(RunValue, IsTheQuotedFullPath) {
  EXPECT_EQ(RunValueFor("C:\\Tools\\koyomaru.exe"), "\"C:\\Tools\\koyomaru.exe\"");
  EXPECT_EQ(RunValueFor(kJapanesePath), "\"" + kJapanesePath + "\"");
  EXPECT_TRUE(RunValueNames(RunValueFor(kJapanesePath), kJapanesePath));
}

TEST(RunValue, NamesThisExecutableQuotedOrNot) {
  const std::string exe = "C:\\Program Files\\Koyomaru\\koyomaru.exe";
  struct Case {
    std::string value;
    bool names;
  };
  const Case cases[] = {
      {"\"C:\\Program Files\\Koyomaru\\koyomaru.exe\"", true},
      {"C:\\Program Files\\Koyomaru\\koyomaru.exe", true},
      {"  C:\\Program Files\\Koyomaru\\koyomaru.exe  ", true},
      {"\"c:\\program files\\KOYOMARU\\Koyomaru.EXE\"", true},
      {"\"C:\\Program Files\\Koyomaru\\koyomaru.exe\" /tray", true},
      {"\"C:\\Program Files\\Koyomaru\\koyomaru.exe", true},  // the closing quote lost
      {"\"D:\\Old\\koyomaru.exe\"", false},
      {"C:\\Program Files\\Koyomaru\\koyomaru.exe /tray", false},
      {"\"C:\\Program Files\\Koyomaru\\koyomaru.exe.bak\"", false},
      {"\"\"", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RunValueNames(c.value, exe), c.names);
  }
}

TEST(RunValue, OnlyAsciiLettersFoldAndEveryOtherCharacterComparesExactly) {
  // "É" and "é" are one letter to the file system, but the program writes the value it compares
  // with itself, from the same path, so only the ASCII case that users retype may differ.
  const std::string exe = "C:\\Jos\xC3\xA9\\koyomaru.exe";
  EXPECT_TRUE(RunValueNames("\"c:\\JOS\xC3\xA9\\KOYOMARU.EXE\"", exe));
  EXPECT_FALSE(RunValueNames("\"C:\\JOS\xC3\x89\\koyomaru.exe\"", exe));
  EXPECT_TRUE(RunValueNames("\"" + kJapanesePath + "\"", kJapanesePath));
  EXPECT_TRUE(RunValueNames(kJapanesePath, kJapanesePath));
}

TEST(DecideRunValueChange, WritesDeletesOrLeavesTheValue) {
  const std::string exe = kJapanesePath;
  const std::string quoted = "\"" + exe + "\"";
  struct Case {
    const char* what;
    std::optional<std::string> stored;
    bool wanted;
    RunValueChange want;
  };
  const Case cases[] = {
      {"checked, nothing stored", std::nullopt, true, RunValueChange::kWrite},
      {"checked, already stored", quoted, true, RunValueChange::kNone},
      {"checked, stored unquoted", exe, true, RunValueChange::kWrite},
      {"checked, another copy", "\"D:\\Old\\koyomaru.exe\"", true, RunValueChange::kWrite},
      {"unchecked, stored", quoted, false, RunValueChange::kDelete},
      {"unchecked, stored unquoted", exe, false, RunValueChange::kDelete},
      {"unchecked, another copy", "\"D:\\Old\\koyomaru.exe\"", false, RunValueChange::kNone},
      {"unchecked, nothing stored", std::nullopt, false, RunValueChange::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecideRunValueChange(c.stored, exe, c.wanted), c.want);
  }
}

// The path as the system names it: built from UTF-8 on every system.
std::filesystem::path JapanesePath() {
  return std::u8string(kJapanesePath.begin(), kJapanesePath.end());
}

TEST(StartupEntry, AValueForAMovedCopyShowsUncheckedAndSavingCheckedRepointsIt) {
  FakeRunKey key;
  key.value = "\"D:\\Old place\\koyomaru.exe\"";
  StartupEntry entry(key, JapanesePath);
  EXPECT_FALSE(entry.Registered());
  entry.Apply(false);
  EXPECT_EQ(key.value, "\"D:\\Old place\\koyomaru.exe\"");
  entry.Apply(true);
  EXPECT_EQ(key.value, "\"" + kJapanesePath + "\"");
  EXPECT_TRUE(entry.Registered());
  entry.Apply(true);
  EXPECT_EQ(key.writes, 1);
  entry.Apply(false);
  EXPECT_EQ(key.value, std::nullopt);
  EXPECT_FALSE(entry.Registered());
}

// Task Manager's start-up list switches a value off without removing it; Windows then does
// not start the program, so the box must not show it checked.
TEST(StartupEntry, AValueSwitchedOffInTaskManagerShowsUncheckedAndSavingCheckedTurnsItOn) {
  FakeRunKey key;
  StartupEntry entry(key, JapanesePath);
  key.value = "\"" + kJapanesePath + "\"";
  key.record = FakeRunKey::SwitchedOn();
  EXPECT_TRUE(entry.Registered());
  key.record = FakeRunKey::SwitchedOff();
  EXPECT_FALSE(entry.Registered());

  entry.Apply(true);
  EXPECT_TRUE(entry.Registered());
  EXPECT_EQ(key.record, std::nullopt);
  EXPECT_EQ(key.writes, 0) << "the value itself was right";

  // Unchecked: the value goes, and its record with it.
  key.record = FakeRunKey::SwitchedOff();
  entry.Apply(false);
  EXPECT_EQ(key.value, std::nullopt);
  EXPECT_EQ(key.record, std::nullopt);

  // A value for another copy is not this copy's to touch, nor is its record.
  key.value = "\"D:\\Old place\\koyomaru.exe\"";
  key.record = FakeRunKey::SwitchedOff();
  entry.Apply(false);
  EXPECT_EQ(key.value, "\"D:\\Old place\\koyomaru.exe\"");
  EXPECT_EQ(key.record, FakeRunKey::SwitchedOff());
}

TEST(StartupEntry, ARefusedWriteIsAnError) {
  FakeRunKey key;
  key.refuse = true;
  StartupEntry entry(key, [] { return std::string("C:\\koyomaru.exe"); });
  EXPECT_THROW(entry.Apply(true), Exception);
  key.value = "\"C:\\koyomaru.exe\"";
  EXPECT_THROW(entry.Apply(false), Exception);
  EXPECT_NO_THROW(entry.Apply(true));  // nothing to change
}

// The names of the files of one volume: long path → 8.3 path, where the volume keeps one. As
// GetShortPathNameW and GetLongPathNameW, it reads a path of MAX_PATH units or more only in the
// "\\?\" form, and answers in the form it was asked in.
class TablePathForms : public PathForms {
 public:
  std::optional<std::string> ShortForm(std::string_view path) override {
    const std::optional<std::string> plain = Readable(path);
    if (!plain) return std::nullopt;
    for (const auto& [longPath, shortPath] : names)
      if (longPath == *plain) return Answer(path, shortPath);
    return std::nullopt;
  }
  std::string LongForm(std::string_view path) override {
    const std::optional<std::string> plain = Readable(path);
    if (!plain) return std::string(path);
    for (const auto& [longPath, shortPath] : names)
      if (shortPath == *plain || longPath == *plain) return Answer(path, longPath);
    return std::string(path);
  }
  std::vector<std::pair<std::string, std::string>> names;
  std::vector<std::string> asked;

 private:
  static constexpr std::string_view kVerbatim = "\\\\?\\";
  static constexpr std::string_view kVerbatimUnc = "\\\\?\\UNC\\";
  std::optional<std::string> Readable(std::string_view path) {
    asked.emplace_back(path);
    if (path.starts_with(kVerbatimUnc))
      return "\\\\" + std::string(path.substr(kVerbatimUnc.size()));
    if (path.starts_with(kVerbatim)) return std::string(path.substr(kVerbatim.size()));
    if (Utf16FromUtf8(path).size() >= 260) return std::nullopt;
    return std::string(path);
  }
  static std::string Answer(std::string_view asked, const std::string& name) {
    if (asked.starts_with(kVerbatimUnc)) return std::string(kVerbatimUnc) + name.substr(2);
    if (asked.starts_with(kVerbatim)) return std::string(kVerbatim) + name;
    return name;
  }
};

// A path of `length` UTF-16 units in all, "C:\" and "\koyomaru.exe" included.
std::string PathOfLength(std::size_t length) {
  const std::string head = "C:\\", tail = "\\koyomaru.exe";
  return head + std::string(length - head.size() - tail.size(), 'a') + tail;
}

TEST(FittingRunValueFor, AValueOverTheLimitTakesTheShortFormOrIsRefused) {
  TablePathForms forms;
  const std::string fits = PathOfLength(kRunValueLimit - 2);  // with its quotes, exactly 260
  const std::string over = PathOfLength(kRunValueLimit - 1);
  const std::string overWithShort = PathOfLength(300);
  const std::string overWithLongShort = PathOfLength(400);
  forms.names = {{fits, "C:\\AAAAAA~1\\KOYOMA~1.EXE"},
                 {overWithShort, "C:\\AAAAAA~1\\KOYOMA~1.EXE"},
                 {overWithLongShort, PathOfLength(kRunValueLimit - 1)}};
  EXPECT_EQ(FittingRunValueFor(fits, forms), "\"" + fits + "\"");
  EXPECT_EQ(FittingRunValueFor(overWithShort, forms), "\"C:\\AAAAAA~1\\KOYOMA~1.EXE\"");
  // No 8.3 name on the volume, or one that is too long itself.
  EXPECT_EQ(FittingRunValueFor(over, forms), std::nullopt);
  EXPECT_EQ(FittingRunValueFor(overWithLongShort, forms), std::nullopt);
  // The limit counts UTF-16 units, not bytes: 120 of 𠮷 take 240 units and 480 bytes.
  std::string wide = "C:\\";
  for (int i = 0; i < 120; ++i) wide += "\xF0\xA0\xAE\xB7";
  wide += "\\k.exe";  // 3 + 240 + 6 units, 251 with the quotes
  EXPECT_EQ(FittingRunValueFor(wide, forms), "\"" + wide + "\"");
}

TEST(StartupEntry, TheShortAndVerbatimFormsOfThisProgramCountAsIt) {
  TablePathForms forms;
  const std::string path = "C:\\Program Files\\Koyomaru Tool\\koyomaru.exe";
  forms.names = {{path, "C:\\PROGRA~1\\KOYOMA~1\\koyomaru.exe"}};
  FakeRunKey key;
  StartupEntry entry(
      key, [&] { return std::filesystem::path(path); }, &forms);
  for (const char* stored : {"\"C:\\PROGRA~1\\KOYOMA~1\\koyomaru.exe\"",
                             "\"\\\\?\\C:\\Program Files\\Koyomaru Tool\\koyomaru.exe\"",
                             "\"c:\\program files\\koyomaru tool\\KOYOMARU.EXE\""}) {
    SCOPED_TRACE(stored);
    key.value = stored;
    EXPECT_TRUE(entry.Registered());
    entry.Apply(false);
    EXPECT_EQ(key.value, std::nullopt);
  }
  key.value = "\"C:\\PROGRA~1\\OTHER~1\\koyomaru.exe\"";
  EXPECT_FALSE(entry.Registered());
}

// Near MAX_PATH the file functions read a path only in its "\\?\" form: the program's own
// path of 300 units and a value naming it through an 8.3 folder are asked so, and a short path
// as it is (that form would not resolve a "/" a hand-written value may hold).
TEST(StartupEntry, PathsOfMaxPathOrMoreAreAskedInTheirVerbatimForm) {
  TablePathForms forms;
  const std::string folder(270, 'b');
  const std::string path = "C:\\Program Files\\" + folder + "\\koyomaru.exe";
  const std::string throughShortFolder = "C:\\PROGRA~1\\" + folder + "\\koyomaru.exe";
  forms.names = {{path, "C:\\PROGRA~1\\BBBBBB~1\\KOYOMA~1.EXE"}, {path, throughShortFolder}};
  FakeRunKey key;
  StartupEntry entry(
      key, [&] { return std::filesystem::path(path); }, &forms);
  for (const std::string& stored : {throughShortFolder, "\\\\?\\" + path,
                                    std::string("C:\\PROGRA~1\\BBBBBB~1\\KOYOMA~1.EXE")}) {
    SCOPED_TRACE(stored);
    key.value = "\"" + stored + "\"";
    EXPECT_TRUE(entry.Registered());
  }
  for (const std::string& asked : forms.asked) {
    SCOPED_TRACE(asked);
    const bool verbatim = asked.starts_with("\\\\?\\");
    const std::size_t plainLength = Utf16FromUtf8(asked).size() - (verbatim ? 4 : 0);
    EXPECT_EQ(verbatim, plainLength >= 260);
  }
  // A UNC path takes the UNC form of the prefix.
  const std::string shared = "\\\\server\\share" + path.substr(2);
  forms.names = {{shared, "\\\\server\\share\\AAAAAA~1\\KOYOMA~1.EXE"}};
  EXPECT_EQ(FittingRunValueFor(shared, forms), "\"\\\\server\\share\\AAAAAA~1\\KOYOMA~1.EXE\"");
  EXPECT_EQ(forms.asked.back(), "\\\\?\\UNC\\server\\share" + path.substr(2));
}

TEST(StartupEntry, APathTooLongForARunValueIsRefusedWithItsReasonAndChangesNothing) {
  TablePathForms forms;
  const std::string path = PathOfLength(300);
  FakeRunKey key;
  key.value = "\"D:\\Old place\\koyomaru.exe\"";
  StartupEntry entry(
      key, [&] { return std::filesystem::path(path); }, &forms);
  try {
    entry.Apply(true);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& error) {
    EXPECT_NE(std::string(error.what()).find("パスが長すぎる"), std::string::npos);
  }
  EXPECT_EQ(key.value, "\"D:\\Old place\\koyomaru.exe\"");

  // With an 8.3 name the short form is written, and the box shows checked.
  forms.names = {{path, "C:\\AAAAAA~1\\KOYOMA~1.EXE"}};
  entry.Apply(true);
  EXPECT_EQ(key.value, "\"C:\\AAAAAA~1\\KOYOMA~1.EXE\"");
  EXPECT_TRUE(entry.Registered());
  entry.Apply(true);
  EXPECT_EQ(key.writes, 1);
}

}  // namespace
}  // namespace koyomaru
