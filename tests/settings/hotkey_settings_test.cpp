/*
 * Checks how the hotkey, its paste switch and its stamp number travel between HotkeySettings and
 * the [Hotkey] section of a real file. Reading replaces a number out of range with its default and
 * hands the key's text on unjudged. Writing compares by value with what the file already gives and
 * touches only keys that differ, so the tests compare whole files byte for byte. The fixture
 * shares one file, store and SettingsFile among the steps of a test.
 */
#include "settings/hotkey_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/ini_profile_store.h"
#include "settings/settings_file.h"
#include "tests/settings/test_folder.h"

namespace koyomaru::testing {
namespace {

// The members depend on their order: path_ is made from folder_, and settings_ is built on store_
// and path_. The leading :: on the base is needed because this code is itself in a namespace
// called testing.
class HotkeySettingsTest : public ::testing::Test {
 protected:
  // Replaces the whole file, so no line of an earlier case is left over.
  HotkeySettings ReadWith(const std::string& lines) {
    WriteBytes(path_, lines);
    return ReadHotkeySettings(settings_);
  }

  TestFolder folder_;
  std::string path_ = folder_.Path("koyomaru.ini");
  IniProfileStore store_;
  SettingsFile settings_{store_, path_};
};

TEST_F(HotkeySettingsTest, AFileWithoutTheSectionGivesNoHotkey) {
  EXPECT_EQ(ReadWith("[Main]\r\nMain=yyyy/mm/dd\r\n"), (HotkeySettings{"", false, 0}));
  // A file that does not exist reads like one without the section, with no error.
  EXPECT_EQ(ReadHotkeySettings(SettingsFile(store_, folder_.Path("missing.ini"))),
            (HotkeySettings{"", false, 0}));
}

TEST_F(HotkeySettingsTest, ReadsTheKeysAndTakesDefaultsForValuesOutOfRange) {
  struct Case {
    const char* lines;
    HotkeySettings want;
  };
  // Ctrl+Ctrl+D comes back as written, so whether a key makes sense is not decided here. Paste is
  // on only for the number 1, which may be written 0x1; 2 and yes count as off. Stamp takes 10 but
  // not 11 or -1, which both become 0.
  const Case cases[] = {
      {"[Hotkey]\r\nKey=Ctrl+Alt+D\r\nPaste=1\r\nStamp=2\r\n", {"Ctrl+Alt+D", true, 2}},
      {"[hotkey]\r\nkey = ctrl+alt+d\r\n", {"ctrl+alt+d", false, 0}},
      {"[Hotkey]\r\nKey=Ctrl+Ctrl+D\r\nPaste=2\r\nStamp=11\r\n", {"Ctrl+Ctrl+D", false, 0}},
      {"[Hotkey]\r\nPaste=yes\r\nStamp=-1\r\n", {"", false, 0}},
      {"[Hotkey]\r\nPaste=0x1\r\nStamp=10\r\n", {"", true, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(ReadWith(c.lines), c.want);
  }
}

TEST_F(HotkeySettingsTest, WritesItsSectionIntoTheSameShiftJisFile) {
  // メイン in code page 932, the sections of today's file, CRLF line ends.
  WriteBytes(path_,
             "[Main]\r\nMain=\"\x83\x81\x83\x43\x83\x93\"yyyy\r\nSMenuNum=1\r\n"
             "[Menu1]\r\nName=yy/m/d\r\n");
  // The new section goes to the end with CRLF, and the Shift_JIS bytes before it stay as they are.
  WriteHotkeySettings(settings_, HotkeySettings{"Ctrl+Alt+D", true, 1});
  EXPECT_EQ(ReadBytes(path_),
            "[Main]\r\nMain=\"\x83\x81\x83\x43\x83\x93\"yyyy\r\nSMenuNum=1\r\n"
            "[Menu1]\r\nName=yy/m/d\r\n"
            "[Hotkey]\r\nKey=Ctrl+Alt+D\r\nPaste=1\r\nStamp=1\r\n");
  WriteHotkeySettings(settings_, HotkeySettings{"", false, 0});
  EXPECT_EQ(ReadHotkeySettings(settings_), (HotkeySettings{"", false, 0}));
}

// Each key is written only when it would read otherwise: a file with Key alone gets no Paste or
// Stamp, and a spelling the reader takes as it is stays as it is.
TEST_F(HotkeySettingsTest, WritesOnlyTheKeysThatChange) {
  struct Case {
    const char* before;
    HotkeySettings wanted;
    const char* after;
  };
  // Stamp=02 equals the wanted 2, so neither its zero nor the spaces in the Paste line are tidied.
  // In the last case the defaults equal what a missing section gives, so no [Hotkey] header is
  // added.
  const Case cases[] = {
      {"[Hotkey]\r\nKey=alt+ctrl+d\r\n",
       {"alt+ctrl+d", false, 0},
       "[Hotkey]\r\nKey=alt+ctrl+d\r\n"},
      {"[Hotkey]\r\nKey=alt+ctrl+d\r\n",
       {"alt+ctrl+d", true, 0},
       "[Hotkey]\r\nKey=alt+ctrl+d\r\nPaste=1\r\n"},
      {"[Hotkey]\r\nPaste = 1\r\nStamp=02\r\n",
       {"", true, 2},
       "[Hotkey]\r\nPaste = 1\r\nStamp=02\r\n"},
      {"[Main]\r\nMain=h:n\r\n", {"", false, 0}, "[Main]\r\nMain=h:n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    WriteBytes(path_, c.before);
    WriteHotkeySettings(settings_, c.wanted);
    EXPECT_EQ(ReadBytes(path_), c.after);
  }
}

}  // namespace
}  // namespace koyomaru::testing
