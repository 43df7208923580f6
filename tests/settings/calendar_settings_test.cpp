/*
 * Checks the month in which the fiscal year starts, first as a parsed value and then as a key in a
 * file on disk. Reading keeps the user's text, and FiscalYearStartNamed turns such a text into a
 * month or nothing. Saving goes in two steps: AddCalendarSettings compares the wanted settings
 * with those shown and collects the differences, then SettingsFile::Write puts them into the file.
 */
#include "settings/calendar_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/ini_profile_store.h"
#include "settings/settings_file.h"
#include "tests/settings/test_folder.h"

namespace koyomaru {
namespace {

TEST(FiscalYearStartNamed, NamesAMonthOrNothing) {
  struct Case {
    const char* text;
    std::optional<int> month;
  };
  // Blank text means April, the default, while text that names no month gives nothing, so a caller
  // can tell the two apart. Blanks around the number and a leading zero are accepted, but no sign,
  // point or unit. The last case is too large for a 32-bit int and must not wrap round to some
  // month.
  const Case cases[] = {
      {"", 4},
      {"  ", 4},
      {"4", 4},
      {"04", 4},
      {" 10 ", 10},
      {"1", 1},
      {"12", 12},
      {"0", std::nullopt},
      {"13", std::nullopt},
      {"x", std::nullopt},
      {"-4", std::nullopt},
      {"4月", std::nullopt},
      {"+4", std::nullopt},
      {"4.0", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FiscalYearStartNamed(c.text), c.month);
  }
}

// Through a file on disk: what the file spells is read back as spelt, a change is one key, and
// an emptied value takes the key away again.
TEST(CalendarSettings, ReadAndSavedOnlyWhereChanged) {
  testing::TestFolder folder;
  const std::string path = folder.Path("koyomaru.ini");
  testing::WriteBytes(path, "[Main]\r\nMain=yyyy\r\n[Calendar]\r\nFiscalYearStart = 10 \r\n");
  IniProfileStore store;
  SettingsFile settings(store, path);
  const CalendarSettings shown = ReadCalendarSettings(settings);
  EXPECT_EQ(shown.fiscalYearStart, "10");

  SettingsChanges unchanged;
  // The same settings on both sides give an empty list, so the odd spacing in the file is left as
  // it is.
  AddCalendarSettings(unchanged, shown, shown);
  EXPECT_TRUE(unchanged.List().empty());

  SettingsChanges changed;
  // The wanted settings come first and the shown ones last. The written line is spelt afresh,
  // which is why the spaces around the equals sign are gone in the result.
  AddCalendarSettings(changed, {"1"}, shown);
  settings.Write(changed);
  EXPECT_EQ(testing::ReadBytes(path), "[Main]\r\nMain=yyyy\r\n[Calendar]\r\nFiscalYearStart=1\r\n");

  // The first pass removes the key, the second meets a file that no longer has it and must leave
  // it alone. The section's header stays in both.
  for (const char* emptied : {"", "  "}) {
    SCOPED_TRACE(emptied);
    SettingsChanges removal;
    AddCalendarSettings(removal, {emptied}, ReadCalendarSettings(settings));
    settings.Write(removal);
    EXPECT_EQ(testing::ReadBytes(path), "[Main]\r\nMain=yyyy\r\n[Calendar]\r\n");
    EXPECT_EQ(ReadCalendarSettings(settings), CalendarSettings{});
  }
}

TEST(CalendarSettings, AFileWithoutTheSectionGetsNone) {
  testing::TestFolder folder;
  const std::string path = folder.Path("koyomaru.ini");
  IniProfileStore store;
  SettingsFile settings(store, path);
  SettingsChanges changes;
  // No file reads as default settings, so there is no difference, and writing an empty list must
  // not create the file.
  AddCalendarSettings(changes, ReadCalendarSettings(settings), ReadCalendarSettings(settings));
  settings.Write(changes);
  EXPECT_FALSE(testing::Exists(path));
}

}  // namespace
}  // namespace koyomaru
