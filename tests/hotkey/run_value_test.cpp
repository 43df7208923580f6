#include "startup/run_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/errors.h"
#include "startup/startup_entry.h"
#include "tests/hotkey/fake_run_key.h"

namespace koyomaru {
namespace {

// Lead bytes of code page 932.
std::bitset<256> Cp932() {
  std::bitset<256> lead;
  for (unsigned b = 0x81; b <= 0x9F; ++b) lead.set(b);
  for (unsigned b = 0xE0; b <= 0xFC; ++b) lead.set(b);
  return lead;
}

// "C:\Program Files\暦丸 ツール\koyomaru.exe" in code page 932: blanks, and trail bytes in the
// ASCII range (ツ is 0x83 0x63, "c"; ー is 0x81 0x5B, "[").
const std::string kJapanesePath =
    "C:\\Program Files\\\x97\xEF\x8A\xDB \x83\x63\x81\x5B\x83\x8B\\koyomaru.exe";

TEST(RunValue, IsTheQuotedFullPath) {
  EXPECT_EQ(RunValueFor("C:\\Tools\\koyomaru.exe"), "\"C:\\Tools\\koyomaru.exe\"");
  EXPECT_EQ(RunValueFor(kJapanesePath), "\"" + kJapanesePath + "\"");
  EXPECT_TRUE(RunValueNames(RunValueFor(kJapanesePath), kJapanesePath, Cp932()));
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
    EXPECT_EQ(RunValueNames(c.value, exe, Cp932()), c.names);
  }
}

TEST(RunValue, ATrailByteThatLooksLikeALetterComparesExactly) {
  // ツ is 0x83 0x63: folding its trail byte "c" to "C" would make it match 0x83 0x43, イ.
  const std::string exe = "C:\\\x83\x63\\koyomaru.exe";
  EXPECT_TRUE(RunValueNames("\"C:\\\x83\x63\\KOYOMARU.EXE\"", exe, Cp932()));
  EXPECT_FALSE(RunValueNames("\"C:\\\x83\x43\\koyomaru.exe\"", exe, Cp932()));
  EXPECT_TRUE(RunValueNames("\"" + kJapanesePath + "\"", kJapanesePath, Cp932()));
  EXPECT_TRUE(RunValueNames(kJapanesePath, kJapanesePath, Cp932()));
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
    EXPECT_EQ(DecideRunValueChange(c.stored, exe, c.wanted, Cp932()), c.want);
  }
}

TEST(StartupEntry, AValueForAMovedCopyShowsUncheckedAndSavingCheckedRepointsIt) {
  FakeRunKey key;
  key.value = "\"D:\\Old place\\koyomaru.exe\"";
  StartupEntry entry(
      key, [] { return kJapanesePath; }, Cp932());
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
  StartupEntry entry(
      key, [] { return kJapanesePath; }, Cp932());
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
  StartupEntry entry(
      key, [] { return std::string("C:\\koyomaru.exe"); }, Cp932());
  EXPECT_THROW(entry.Apply(true), Exception);
  key.value = "\"C:\\koyomaru.exe\"";
  EXPECT_THROW(entry.Apply(false), Exception);
  EXPECT_NO_THROW(entry.Apply(true));  // nothing to change
}

}  // namespace
}  // namespace koyomaru
