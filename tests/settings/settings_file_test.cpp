/*
 * Checks how the settings path is derived from the program's path, and how SettingsFile reads
 * integers, passes text through and raises an error for a refused write. SettingsFile runs over a
 * store that is a plain map in memory. A test fills the map or sets the refusal flag, calls
 * SettingsFile, and then looks at the result, the map or the path the store last saw.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/errors.h"
#include "settings/profile_store.h"

namespace koyomaru {
namespace {

// A store in memory that records what reaches it and can be told to refuse writes.
class MemoryStore : public ProfileStore {
 public:
  using Key = std::pair<std::string, std::string>;

  // A key stored with empty text is found and returned empty; the fallback stands in only for an
  // absent key. A read is counted whether or not the key exists.
  std::string ReadString(const std::filesystem::path& path, std::string_view section,
                         std::string_view key, std::string_view fallback) override {
    lastPath = path;
    ++reads;
    const auto found = values.find({std::string(section), std::string(key)});
    return found == values.end() ? std::string(fallback) : found->second;
  }

  // Refusal is decided before the first change, so a refused batch leaves the map as it was. A
  // change without a value removes its key, while one with empty text stores an empty value.
  ProfileWrite WriteStrings(const std::filesystem::path& path,
                            std::span<const ProfileChange> changes) override {
    lastPath = path;
    if (refuseWrites) return ProfileWrite::kRefused;
    for (const ProfileChange& change : changes) {
      if (change.value) {
        values[{change.section, change.key}] = *change.value;
      } else {
        values.erase({change.section, change.key});
      }
    }
    return ProfileWrite::kWritten;
  }

  std::map<Key, std::string> values;
  std::filesystem::path lastPath;
  int reads = 0;
  bool refuseWrites = false;
};

TEST(SettingsPathFor, ReplacesTheExtensionOfTheFileName) {
  struct Case {
    const char8_t* executable;
    const char8_t* want;
  };
  // Just the last extension of the last path component is replaced: koyomaru.backup.exe keeps
  // ".backup", and the dot in "Tools.d" belongs to a folder and stays. A bare trailing dot counts
  // as an extension, so "koyomaru." does not end up with two dots.
  const Case cases[] = {
      {u8"C:/Tools/koyomaru.exe", u8"C:/Tools/koyomaru.ini"},
      {u8"C:/Tools/koyomaru.backup.exe", u8"C:/Tools/koyomaru.backup.ini"},
      {u8"C:/Tools/koyomaru", u8"C:/Tools/koyomaru.ini"},
      {u8"C:/Tools.d/koyomaru", u8"C:/Tools.d/koyomaru.ini"},
      {u8"C:/Tools/koyomaru.", u8"C:/Tools/koyomaru.ini"},
      // Folders named outside code page 932, and names whose code page 932 form would end in
      // the byte of "\\" ("表", "ソ").
      {u8"C:/Users/𠮷田/José/한국/暦丸くん.exe", u8"C:/Users/𠮷田/José/한국/暦丸くん.ini"},
      {u8"C:/Tools/koyomaru.表", u8"C:/Tools/koyomaru.ini"},
      {u8"C:/ソフト.d/koyomaru", u8"C:/ソフト.d/koyomaru.ini"},
      {u8"/opt/koyomaru.d/koyomaru-stamp", u8"/opt/koyomaru.d/koyomaru-stamp.ini"},
      {u8"koyomaru.exe", u8"koyomaru.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(reinterpret_cast<const char*>(c.executable));
    EXPECT_EQ(SettingsPathFor(c.executable), std::filesystem::path(c.want));
  }
}

TEST(SettingsFileReadInteger, FollowsTheIntegerGrammar) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> want;  // nothing: the default
  };
  // Decimal takes one sign and leading spaces; hexadecimal takes "$" or "0x" and no sign. Leading
  // spaces are accepted before "$" but not before "0x". Hexadecimal may fill all 32 bits and is
  // then read as two's complement, so $FFFFFFFF is -1 and $80000000 the smallest integer, while
  // $100000000 needs a 33rd bit and gives the default. Leading zeros do not count towards that
  // limit.
  const Case cases[] = {
      {"10", 10},
      {"0x0A", 10},
      {"0X0a", 10},
      {"$A", 10},
      {"$a", 10},
      {"0x0", 0},
      {"-1", -1},
      {"+5", 5},
      {"007", 7},
      {"-0", 0},
      {"   12", 12},
      {"  -12", -12},
      {"  $1F", 31},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", -2147483647 - 1},
      {"$FFFFFFFF", -1},
      {"0xffffffff", -1},
      {"$00000000000000FF", 255},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"0x", std::nullopt},
      {"0X", std::nullopt},
      {"3 items", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"-$5", std::nullopt},
      {"+$5", std::nullopt},
      {"$-5", std::nullopt},
      {"0x-5", std::nullopt},
      {"- 5", std::nullopt},
      {"12 ", std::nullopt},
      {"\t12", std::nullopt},
      {" 0x10", std::nullopt},
      {"0x1G", std::nullopt},
      {"1.5", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"$100000000", std::nullopt},
      {"$FFFFFFFFFFFFFFFFFF", std::nullopt},
      {"１０", std::nullopt},
  };
  MemoryStore store;
  const SettingsFile settings(store, "koyomaru.ini");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    store.values[{"Main", "SMenuNum"}] = c.text;
    // No case expects 77 as a parsed value, so getting 77 can only mean that the default was used.
    EXPECT_EQ(settings.ReadInteger("Main", "SMenuNum", 77), c.want.value_or(77));
  }
}

TEST(SettingsFileReadInteger, MissingKeyGivesTheDefault) {
  MemoryStore store;
  const SettingsFile settings(store, "koyomaru.ini");
  EXPECT_EQ(settings.ReadInteger("Main", "SMenuNum", 0), 0);
  EXPECT_EQ(settings.ReadInteger("Main", "SMenuNum", -3), -3);
}

TEST(SettingsFile, EveryCallReachesTheStoreWithTheFilesPath) {
  MemoryStore store;
  const SettingsFile settings(store, "C:/Tools/koyomaru.ini");
  EXPECT_EQ(settings.ReadString("Main", "Main", "yyyy/mm/dd"), "yyyy/mm/dd");
  store.values[{"Main", "Main"}] = "h:n";
  // Nothing is kept from the last read: a change made in between shows at once.
  EXPECT_EQ(settings.ReadString("Main", "Main", "yyyy/mm/dd"), "h:n");
  EXPECT_EQ(store.reads, 2);
  EXPECT_EQ(store.lastPath, "C:/Tools/koyomaru.ini");
}

TEST(SettingsFile, WritesIntegersAsPlainDecimalAndEmptyTextAsAValue) {
  MemoryStore store;
  SettingsFile settings(store, "koyomaru.ini");
  // The smallest integer is spelled as a subtraction because 2147483648 does not fit a 32-bit int
  // before the minus sign applies.
  const std::pair<std::int32_t, const char*> integers[] = {
      {0, "0"}, {7, "7"}, {-1, "-1"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};
  for (const auto& [value, text] : integers) {
    settings.WriteInteger("Main", "SMenuNum", value);
    EXPECT_EQ((store.values[{"Main", "SMenuNum"}]), text);
  }
  settings.WriteString("Menu1", "Name", "");
  // The key's presence is asserted before the map is indexed: operator[] would create a missing
  // key with empty text, and the comparison below would then pass although nothing had been
  // written.
  ASSERT_EQ(store.values.count({"Menu1", "Name"}), 1u);
  EXPECT_EQ((store.values[{"Menu1", "Name"}]), "");
}

TEST(SettingsFile, RefusedWriteRaisesTheErrorNamingTheWholePath) {
  MemoryStore store;
  store.refuseWrites = true;
  // A "%" in the path must not be taken for a format directive; the message shows the path in
  // the program's code page, with "?" for what it lacks.
  const std::filesystem::path path(u8"C:/Program Files/100%/José/暦丸.ini");
  SettingsFile settings(store, path);
  for (const bool integer : {false, true}) {
    SCOPED_TRACE(integer ? "WriteInteger" : "WriteString");
    try {
      integer ? settings.WriteInteger("Main", "SMenuNum", 1)
              : settings.WriteString("Main", "Main", "yyyy");
      // Unlike FAIL, this does not return from the test, so the second kind of write is still
      // tried when the first raises nothing.
      ADD_FAILURE() << "no error raised";
    } catch (const Exception& error) {
      EXPECT_EQ(std::string(error.what()), "C:/Program Files/100%/Jos?/暦丸.ini に書き込めません");
      EXPECT_STREQ(error.ClassName(), "Exception");
    }
  }
  // The literal is Shift_JIS at run time, as the error box shows it.
  EXPECT_EQ(std::string(" に書き込めません"),
            " \x82\xc9\x8f\x91\x82\xab\x8d\x9e\x82\xdf\x82\xdc\x82\xb9\x82\xf1");
}

}  // namespace
}  // namespace koyomaru
