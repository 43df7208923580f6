/*
 * Checks how the menu's stamp items and the holiday settings are read from the settings file, and
 * that a save writes only what differs from it. SettingsFile sits on a store in memory that logs
 * each accepted change in order, so the tests can compare the exact keys written, their order and
 * their removal. Most tests run a table: each case replaces the stored values, clears the log
 * where writes matter, saves or reads, and often reads back to see that the result survives the
 * round trip. The fixture is shared by all cases of a table, which is why that reset comes first.
 */
#include "settings/stamp_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "settings/holiday_settings.h"
#include "settings/profile_store.h"
#include "settings/settings_file.h"

namespace koyomaru {
namespace {

using Patterns = std::vector<std::string>;

// Items of today with these patterns.
std::vector<StampItem> ItemsOf(const Patterns& patterns) {
  // Only the pattern is given; offset, digits, flags and hotkey keep their defaults, which is what
  // an item without further keys reads as.
  std::vector<StampItem> items;
  for (const std::string& pattern : patterns) items.push_back({pattern});
  return items;
}

Patterns PatternsOf(const std::vector<StampItem>& items) {
  Patterns patterns;
  for (const StampItem& item : items) patterns.push_back(item.pattern);
  return patterns;
}

Patterns OffsetsOf(const std::vector<StampItem>& items) {
  Patterns offsets;
  for (const StampItem& item : items) offsets.push_back(item.offset);
  return offsets;
}

// One file in memory that counts its reads, records its writes in order and its saves, and
// can refuse every save.
class RecordingStore : public ProfileStore {
 public:
  // Every lookup counts, including one that ends in the fallback, so the read totals below do not
  // depend on which keys exist.
  std::string ReadString(const std::filesystem::path&, std::string_view section,
                         std::string_view key, std::string_view fallback) override {
    ++reads;
    const auto found = values.find(Name(section, key));
    return found == values.end() ? std::string(fallback) : found->second;
  }
  ProfileWrite WriteStrings(const std::filesystem::path&,
                            std::span<const ProfileChange> changes) override {
    // A refused batch returns before anything is logged or stored, so an empty log after a refusal
    // shows that no part of the batch went in.
    if (refuse) return ProfileWrite::kRefused;
    ++saves;
    for (const ProfileChange& change : changes) {
      const std::string name = Name(change.section, change.key);
      if (!change.value) {
        // A removal is logged as "-Main/Digits" and an empty value as "Main/Offset=", so the
        // tables can tell the two apart.
        writes.push_back("-" + name);
        values.erase(name);
        continue;
      }
      writes.push_back(name + "=" + *change.value);
      values[name] = *change.value;
    }
    return ProfileWrite::kWritten;
  }
  // Section and key are joined into one string, the form in which the case tables spell both
  // stored values and expected writes.
  static std::string Name(std::string_view section, std::string_view key) {
    return std::string(section) + "/" + std::string(key);
  }

  std::map<std::string, std::string> values;
  std::vector<std::string> writes;
  bool refuse = false;
  int reads = 0;
  int saves = 0;
};

class StampSettingsTest : public ::testing::Test {
 protected:
  // Adds to the stored values without clearing them, so it must run after a case has assigned its
  // own. Sections count from 1, as the menu's do.
  void Fill(int sections) {
    for (int n = 1; n <= sections; ++n) {
      store.values["Menu" + std::to_string(n) + "/Name"] = "p" + std::to_string(n);
    }
  }

  // Must stay declared before settings: members are constructed in order of declaration, and
  // settings is built on this store.
  RecordingStore store;
  SettingsFile settings{store, "C:\\Tools\\koyomaru.ini"};
};

TEST_F(StampSettingsTest, ReadsWhatTheMenuShows) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> stored;
    int sections;  // Menu1..MenuN hold pN
    const char* main;
    Patterns subs;
  };
  // The count is held between 0 and 10: 11 and 2147483647 both give ten items, while negative
  // numbers and text that is no number give none. Items are not limited to the sections present,
  // so a count of 3 with one section yields p1 and two default patterns.
  const Case cases[] = {
      {"no file", {}, 0, "yyyy/mm/dd", {}},
      {"empty main is no missing main", {{"Main/Main", ""}}, 0, "", {}},
      {"count within the sections", {{"Main/SMenuNum", "2"}}, 5, "yyyy/mm/dd", {"p1", "p2"}},
      {"a missing section reads as the default",
       {{"Main/Main", "h:n"}, {"Main/SMenuNum", "3"}},
       1,
       "h:n",
       {"p1", "yyyy/mm/dd", "yyyy/mm/dd"}},
      {"ten",
       {{"Main/SMenuNum", "0x0A"}},
       12,
       "yyyy/mm/dd",
       {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"}},
      {"above ten shows the first ten",
       {{"Main/SMenuNum", "11"}},
       12,
       "yyyy/mm/dd",
       {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"}},
      {"largest count",
       {{"Main/SMenuNum", "2147483647"}},
       1,
       "yyyy/mm/dd",
       {"p1", "yyyy/mm/dd", "yyyy/mm/dd", "yyyy/mm/dd", "yyyy/mm/dd", "yyyy/mm/dd", "yyyy/mm/dd",
        "yyyy/mm/dd", "yyyy/mm/dd", "yyyy/mm/dd"}},
      {"negative", {{"Main/SMenuNum", "-1"}}, 3, "yyyy/mm/dd", {}},
      {"smallest count", {{"Main/SMenuNum", "-2147483648"}}, 3, "yyyy/mm/dd", {}},
      {"no number", {{"Main/SMenuNum", "3 items"}}, 3, "yyyy/mm/dd", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.values = c.stored;
    Fill(c.sections);
    // Zeroed just before the read so that the total covers this one call. The main item costs six
    // reads and the count one, so two sub items make 7 + 12 = 19, and ten make 67.
    store.reads = 0;
    const StampSettings read = ReadStampSettings(settings);
    EXPECT_EQ(read.main, StampItem{c.main});
    EXPECT_EQ(read.subs, ItemsOf(c.subs));
    // The count read once, then the six keys of each item: within 67.
    EXPECT_EQ(store.reads, 7 + 6 * static_cast<int>(c.subs.size()));
    // Asked for after the read total has been checked, since it reads the store itself. It must
    // give the limited count, matching the length of the list above.
    EXPECT_EQ(ReadSubCount(settings), static_cast<int>(c.subs.size()));
  }
}

TEST_F(StampSettingsTest, SaveWritesWhatChangedAndTheCountLast) {
  struct Case {
    const char* name;
    const char* main;
    Patterns subs;
    Patterns writes;
  };
  // In the first case Menu1 is not written, because the absent section already reads as the
  // pattern being saved. With no sub items the count is not written either, since a missing count
  // reads as 0.
  const Case cases[] = {
      // A missing section reads as the default pattern already.
      {"main and two subs",
       "gggee/mm/dd(aaa)",
       {"yyyy/mm/dd", "h:n"},
       {"Main/Main=gggee/mm/dd(aaa)", "Menu2/Name=h:n", "Main/SMenuNum=2"}},
      {"an empty main keeps the stored one", "", {"a"}, {"Menu1/Name=a", "Main/SMenuNum=1"}},
      {"the stored main and no subs write nothing", "stored", {}, {}},
      {"no subs", "h:n", {}, {"Main/Main=h:n"}},
      {"an empty sub is written empty",
       "h:n",
       {""},
       {"Main/Main=h:n", "Menu1/Name=", "Main/SMenuNum=1"}},
      {"at most ten",
       "",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
       {"Menu1/Name=1", "Menu2/Name=2", "Menu3/Name=3", "Menu4/Name=4", "Menu5/Name=5",
        "Menu6/Name=6", "Menu7/Name=7", "Menu8/Name=8", "Menu9/Name=9", "Menu10/Name=10",
        "Main/SMenuNum=10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The eleventh section lies beyond what the menu can show; a save must leave it alone, even
    // when it is handed eleven items.
    store.values = {{"Main/Main", "stored"}, {"Menu11/Name", "beyond"}};
    store.writes.clear();
    store.saves = 0;
    SaveStampSettings(settings, {{c.main}, ItemsOf(c.subs)});
    EXPECT_EQ(store.writes, c.writes);
    EXPECT_EQ(store.values["Menu11/Name"], "beyond");
    const StampSettings back = ReadStampSettings(settings);
    // Tests the first character: an empty main pattern does not overwrite the stored one, so
    // "stored" is expected back.
    EXPECT_EQ(back.main.pattern, *c.main ? c.main : "stored");
    // Eleven saved patterns come back as the first ten; the shorter lists come back whole.
    EXPECT_EQ(PatternsOf(back.subs),
              Patterns(c.subs.begin(), c.subs.begin() + std::min<std::size_t>(c.subs.size(), 10)));
  }
}

TEST_F(StampSettingsTest, ARefusedSaveLeavesEveryPatternAndTheCountAsTheyWere) {
  store.values = {{"Main/Main", "old"}, {"Main/SMenuNum", "1"}, {"Menu1/Name", "kept"}};
  // Set after the old values are in place. Only writes are refused, so the read further down still
  // works and shows what survived.
  store.refuse = true;
  try {
    SaveStampSettings(settings, {{"new"}, ItemsOf({"a", "b", "c"})});
    FAIL() << "the refused write raised nothing";
  } catch (const Exception& error) {
    EXPECT_STREQ(error.what(), "C:\\Tools\\koyomaru.ini に書き込めません");
  }
  // All changes of a save reach the store as one batch, so a refusal cannot leave a new main
  // pattern beside an old count.
  EXPECT_TRUE(store.writes.empty());
  const StampSettings read = ReadStampSettings(settings);
  EXPECT_EQ(read.main.pattern, "old");
  EXPECT_EQ(PatternsOf(read.subs), Patterns{"kept"});
}

TEST_F(StampSettingsTest, SaveWritesAnOffsetOnlyWhereItDiffersFromTheFile) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> stored;
    StampSettings saved;
    Patterns offsetWrites;  // the Offset keys among the writes, in order
  };
  // The comparison is with what each section holds now, not with the item's former place. When "a"
  // with +1d moves from Menu1 to Menu2, Menu1/Offset is emptied and Menu2/Offset gets +1d. In the
  // last case Menu2 lay outside the old count of 1, yet its leftover -1d is still seen and
  // cleared.
  const Case cases[] = {
      {"none anywhere writes none", {}, {{"m"}, {{"a"}, {"b"}}}, {}},
      {"a new offset",
       {},
       {{"m", "+1d"}, {{"a"}, {"b", "+1b"}}},
       {"Main/Offset=+1d", "Menu2/Offset=+1b"}},
      {"an unchanged offset is not written again",
       {{"Main/Offset", "+1d"}, {"Menu1/Offset", "eom"}},
       {{"m", "+1d"}, {{"a", "eom"}}},
       {}},
      {"a cleared offset is written empty", {{"Main/Offset", "+1d"}}, {{"m"}}, {"Main/Offset="}},
      // Moving items swaps their offsets; a section's offset left by a deleted item is cleared
      // when the section is written again.
      {"moved with its item",
       {{"Menu1/Offset", "+1d"}},
       {{"m"}, {{"b"}, {"a", "+1d"}}},
       {"Menu1/Offset=", "Menu2/Offset=+1d"}},
      {"a stale offset beyond the old count",
       {{"Main/SMenuNum", "1"}, {"Menu2/Offset", "-1d"}},
       {{"m"}, {{"a"}, {"b"}}},
       {"Menu2/Offset="}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.values = c.stored;
    store.writes.clear();
    SaveStampSettings(settings, c.saved);
    Patterns offsetWrites;
    for (const std::string& write : store.writes) {
      // The "=" matters: a removal is logged without one and would not match, so a cleared offset
      // has to show up as an explicit empty write.
      if (write.find("/Offset=") != std::string::npos) offsetWrites.push_back(write);
    }
    EXPECT_EQ(offsetWrites, c.offsetWrites);
    const StampSettings back = ReadStampSettings(settings);
    EXPECT_EQ(back.main.offset, c.saved.main.offset);
    EXPECT_EQ(OffsetsOf(back.subs), OffsetsOf(c.saved.subs));
  }
}

// A save of what the file reads writes no key, however the file spells it; a count the menu
// reads as ten is saved as the ten entries it stands for.
TEST_F(StampSettingsTest, ASaveOfWhatTheFileReadsWritesNothing) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> stored;
    Patterns writes;
  };
  // Values are compared by what they mean: "03" already reads as 3, and "x" as 0, so neither is
  // rewritten. Unknown Digits or Hotkey text is carried through unchanged, and a Gannen of 2 stays
  // because it already reads as on. A count of 12 reads as 10, which differs from the file, so
  // only the count is written; the ten empty sections already read as the default.
  const Case cases[] = {
      {"no file", {}, {}},
      {"a count with a leading zero",
       {{"Main/SMenuNum", "03"}, {"Menu1/Name", "p1"}, {"Menu2/Name", "p2"}},
       {}},
      {"a count that is no number", {{"Main/SMenuNum", "x"}, {"Menu1/Name", "p1"}}, {}},
      {"days and patterns",
       {{"Main/Main", "gggee/mm/dd"},
        {"Main/Offset", "+1d"},
        {"Main/SMenuNum", "2"},
        {"Menu1/Name", "h:n"},
        {"Menu2/Offset", "eom -0b"}},
       {}},
      {"every option of an item",
       {{"Main/Digits", "kanji"},
        {"Main/Gannen", "1"},
        {"Main/FiscalYear", "1"},
        {"Main/SMenuNum", "2"},
        {"Menu1/Digits", "Full"},
        {"Menu2/Digits", "roman"},
        {"Menu2/Gannen", "2"},
        {"Menu2/FiscalYear", "0"},
        {"Main/Hotkey", "alt+ctrl+1"},
        {"Menu2/Hotkey", "Ctrl+Hyper+2"}},
       {}},
      {"a count above ten", {{"Main/SMenuNum", "12"}}, {"Main/SMenuNum=10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.values = c.stored;
    store.writes.clear();
    SaveStampSettings(settings, ReadStampSettings(settings));
    EXPECT_EQ(store.writes, c.writes);
  }
}

TEST_F(StampSettingsTest, ReadsTheOptionsOfAnItem) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> stored;
    StampItem want;
  };
  // Flags are read as integers with 0 as the default, so "0x1" and "2" switch one on, while "yes"
  // and empty text leave it off.
  const Case cases[] = {
      {"none is the plain stamp", {}, {"yyyy/mm/dd"}},
      {"each on",
       {{"Main/Digits", "daiji"}, {"Main/Gannen", "1"}, {"Main/FiscalYear", "1"}},
       {"yyyy/mm/dd", "", "daiji", true, true}},
      {"Digits kept as written, an unknown one too",
       {{"Main/Digits", "Roman"}},
       {"yyyy/mm/dd", "", "Roman"}},
      {"any number but 0 is on",
       {{"Main/Gannen", "2"}, {"Main/FiscalYear", "0x1"}},
       {"yyyy/mm/dd", "", "", true, true}},
      {"0, empty and no number are off",
       {{"Main/Gannen", "0"}, {"Main/FiscalYear", "yes"}, {"Main/Digits", ""}},
       {"yyyy/mm/dd"}},
      {"an empty flag is off", {{"Main/Gannen", ""}}, {"yyyy/mm/dd"}},
      {"a key kept as written, one naming no combination too",
       {{"Main/Hotkey", "alt+ctrl+Hyper"}},
       {"yyyy/mm/dd", "", "", false, false, "alt+ctrl+Hyper"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.values = c.stored;
    EXPECT_EQ(ReadStampSettings(settings).main, c.want);
  }
  // A sub item reads its own section's keys, and the room an item keeps holds no stale option.
  store.values = {{"Menu1/Digits", "full"},
                  {"Menu1/Gannen", "1"},
                  {"Menu1/Hotkey", "Ctrl+Alt+2"},
                  {"Menu2/FiscalYear", "1"}};
  // The same item is filled twice on purpose. The first read sets the digits, the gannen flag and
  // the hotkey; the second section has none of them, so each must be reset to its default instead
  // of surviving from Menu1.
  StampItem item;
  // The index counts from 1 and names the section directly: 1 reads Menu1.
  ReadSubItemInto(settings, 1, item);
  EXPECT_EQ(item, (StampItem{"yyyy/mm/dd", "", "full", true, false, "Ctrl+Alt+2"}));
  ReadSubItemInto(settings, 2, item);
  EXPECT_EQ(item, (StampItem{"yyyy/mm/dd", "", "", false, true}));
}

// As every key: written only where the user changed it; an option switched off is removed, so
// the file reads as one that never had it.
TEST_F(StampSettingsTest, SaveWritesAnOptionOnlyWhereItChangedAndRemovesOneSwitchedOff) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> stored;
    StampSettings saved;
    Patterns optionWrites;  // the Digits, Gannen, FiscalYear and Hotkey keys among the writes
  };
  // Flags are compared as on or off, not by their number: a stored 3 counts as on and is removed
  // when switched off, while a stored 0 is already off and stays. Within an item the keys come in
  // the order Digits, Gannen, FiscalYear, Hotkey, and Menu1 is finished before Menu2 begins.
  const Case cases[] = {
      {"switched on",
       {},
       {{"m", "", "kanji", true, true}},
       {"Main/Digits=kanji", "Main/Gannen=1", "Main/FiscalYear=1"}},
      {"switched off",
       {{"Main/Digits", "full"}, {"Main/Gannen", "1"}, {"Main/FiscalYear", "3"}},
       {{"m"}},
       {"-Main/Digits", "-Main/Gannen", "-Main/FiscalYear"}},
      {"only the changed one",
       {{"Main/Digits", "full"}, {"Main/Gannen", "1"}},
       {{"m", "", "daiji", true}},
       {"Main/Digits=daiji"}},
      {"a flag the file writes 0 stays as it is when left off",
       {{"Main/Gannen", "0"}},
       {{"m"}},
       {}},
      {"moved with its item",
       {{"Main/SMenuNum", "2"},
        {"Menu1/Digits", "full"},
        {"Menu1/Gannen", "1"},
        {"Menu1/Hotkey", "ctrl+alt+1"}},
       {{"m"}, {{"b"}, {"a", "", "full", true, false, "ctrl+alt+1"}}},
       {"-Menu1/Digits", "-Menu1/Gannen", "-Menu1/Hotkey", "Menu2/Digits=full", "Menu2/Gannen=1",
        "Menu2/Hotkey=ctrl+alt+1"}},
      {"a key set, another cleared",
       {{"Main/Hotkey", "Ctrl+Alt+M"}, {"Main/SMenuNum", "1"}},
       {{"m"}, {{"a", "", "", false, false, "Ctrl+Alt+1"}}},
       {"-Main/Hotkey", "Menu1/Hotkey=Ctrl+Alt+1"}},
      {"a stale option beyond the old count",
       {{"Main/SMenuNum", "1"}, {"Menu2/FiscalYear", "1"}},
       {{"m"}, {{"a"}, {"b"}}},
       {"-Menu2/FiscalYear"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.values = c.stored;
    store.writes.clear();
    SaveStampSettings(settings, c.saved);
    Patterns optionWrites;
    for (const std::string& write : store.writes) {
      for (const char* key : {"/Digits", "/Gannen", "/FiscalYear", "/Hotkey"}) {
        // Matching without "=" catches removals as well as writes. Patterns, offsets and the count
        // are also in the log but are left out here. One entry names a single key, so it is taken
        // at most once.
        if (write.find(key) != std::string::npos) optionWrites.push_back(write);
      }
    }
    EXPECT_EQ(optionWrites, c.optionWrites);
    const StampSettings back = ReadStampSettings(settings);
    // Whole items are compared, so this also covers the patterns and offsets that the filter above
    // skips.
    EXPECT_EQ(back.main, c.saved.main);
    EXPECT_EQ(back.subs, c.saved.subs);
  }
}

TEST_F(StampSettingsTest, HolidaySettingsAreWrittenOnlyWhereTheyChange) {
  store.values = {{"Holidays/File", "syukujitsu.csv"}};
  // The Closed key is not stored and reads as empty text.
  EXPECT_EQ(ReadHolidaySettings(settings), (HolidaySettings{"syukujitsu.csv", ""}));

  SettingsChanges unchanged;
  // The wanted settings come first and the file's present ones second; only fields that differ
  // between them are added to the changes.
  AddHolidaySettings(unchanged, {"syukujitsu.csv", ""}, ReadHolidaySettings(settings));
  EXPECT_TRUE(unchanged.List().empty());

  SettingsChanges changed;
  AddHolidaySettings(changed, {"", "12/29-1/3 年末年始"}, ReadHolidaySettings(settings));
  settings.Write(changed);
  // The log holds nothing from the unchanged set, which was never handed to Write. An emptied File
  // is written as an empty value, not removed as a switched-off item option is.
  EXPECT_EQ(store.writes, (Patterns{"Holidays/File=", "Holidays/Closed=12/29-1/3 年末年始"}));
  EXPECT_EQ(ReadHolidaySettings(settings), (HolidaySettings{"", "12/29-1/3 年末年始"}));
}

}  // namespace
}  // namespace koyomaru
