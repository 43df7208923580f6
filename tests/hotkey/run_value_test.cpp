#include "startup/run_value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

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

}  // namespace
}  // namespace koyomaru
