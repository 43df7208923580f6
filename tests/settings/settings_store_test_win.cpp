/*
 * Runs the profile store on real Windows files: the shared contract suite first, then what depends
 * on the system, such as sharing locks, file attributes, long paths and the program's own path.
 * Most store tests write a known file into a folder of their own, put an obstacle in the way, save
 * through IniProfileStore, and compare the file's bytes afterwards. Two of them also list the
 * folder, so that a working file left behind by a save would be noticed.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/long_path_win.h"
#include "base/path_text.h"
#include "base/win_handles.h"
#include "settings/ini_profile_store.h"
#include "settings/module_path.h"
#include "settings/settings_file.h"
#include "tests/settings/profile_store_contract.h"
#include "tests/settings/test_folder.h"

namespace koyomaru::testing {
namespace {

// The second factory hands its replacement steps to the store, so contract tests can supply their
// own steps while the first factory uses the store's defaults.
INSTANTIATE_TEST_SUITE_P(Windows, ProfileStoreContract,
                         ::testing::Values(StoreBinding{
                             "IniProfileStoreOnWin32Files",
                             [] { return std::make_unique<IniProfileStore>(); },
                             [](FileReplaceSteps steps) {
                               return std::make_unique<IniProfileStore>(std::move(steps));
                             }}),
                         BindingName);

constexpr char kBefore[] = "[Main]\r\nMain=h:n\r\nSMenuNum=0\r\n";

// Another program's hold on the file that lets it be read but not written.
UniqueFile HoldWithReadSharing(const std::filesystem::path& path) {
  // Sharing only reads makes Windows refuse anyone else who opens the file for writing or deletion
  // while this handle is open. OPEN_EXISTING means the file must be written before the hold is
  // taken; otherwise the handle is invalid.
  return UniqueFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
}

TEST(SettingsStoreOnWindows, WriteToAFileHeldByAnotherProgramFailsAndLeavesItWhole) {
  TestFolder folder;
  const std::filesystem::path path = folder.Path("koyomaru.ini");
  WriteBytes(path, kBefore);
  IniProfileStore store;
  {
    const UniqueFile hold = HoldWithReadSharing(path);
    ASSERT_TRUE(hold);
    // Reading still works: the menu goes on showing the file's stamps.
    EXPECT_EQ(store.ReadString(path, "Main", "Main", ""), "h:n");
    // The store itself reports the refusal as false; the same refusal through SettingsFile below
    // becomes an Exception carrying the message.
    EXPECT_FALSE(store.WriteString(path, "Main", "Main", "yyyy"));

    SettingsFile settings(store, path);
    try {
      settings.WriteInteger("Main", "SMenuNum", 3);
      FAIL() << "the refused write raised nothing";
    } catch (const Exception& error) {
      // Held through every try: the message says why, so that the user can close the other
      // program and press OK again.
      EXPECT_EQ(
          std::string(error.what()),
          "ほかのプログラム (ウイルス対策ソフトや OneDrive など) がファイルを開いたままのため、" +
              PathText(path) + " に書き込めません");
    }
  }
  EXPECT_EQ(ReadBytes(path), kBefore);
  // Nothing of the refused saves is left beside it.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Root())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"koyomaru.ini"});
}

TEST(SettingsStoreOnWindows, AHoldOfAMomentIsWaitedOutAndTheSaveIsWhole) {
  TestFolder folder;
  const std::filesystem::path path = folder.Path("koyomaru.ini");
  WriteBytes(path, kBefore);
  IniProfileStore store;
  // The other thread closes this handle through a reference, so the variable must outlive that
  // thread; the join below sees to it.
  UniqueFile hold = HoldWithReadSharing(path);
  ASSERT_TRUE(hold);
  // A scanner's hold: let go a few hundred milliseconds into the save.
  std::thread scanner([&hold] {
    Sleep(300);
    hold.Close();
  });
  const ProfileChange changes[] = {
      {"Main", "Main", "yyyy"}, {"Main", "SMenuNum", "1"}, {"Menu1", "Name", "h:n"}};
  // Nothing between starting the thread and joining it may return early, as a failed ASSERT would:
  // destroying a std::thread that is still joinable ends the whole program. Hence EXPECT here.
  EXPECT_EQ(store.WriteStrings(path, changes), ProfileWrite::kWritten);
  scanner.join();
  // Existing keys change in place, and the missing Menu1 section is added at the end with its key.
  EXPECT_EQ(ReadBytes(path), "[Main]\r\nMain=yyyy\r\nSMenuNum=1\r\n[Menu1]\r\nName=h:n\r\n");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Root())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"koyomaru.ini"});
}

TEST(SettingsStoreOnWindows, ASaveKeepsTheAttributesTheUserSet) {
  TestFolder folder;
  const std::filesystem::path path = folder.Path("koyomaru.ini");
  WriteBytes(path, kBefore);
  const DWORD set = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), set));
  // Wine keeps only HIDDEN and SYSTEM of these on a Linux file system; what it kept must stay.
  const DWORD kept = GetFileAttributesW(path.c_str()) & set;
  ASSERT_NE(kept & FILE_ATTRIBUTE_HIDDEN, 0u);
  IniProfileStore store;
  ASSERT_TRUE(store.WriteString(path, "Main", "Main", "yyyy"));
  // READONLY is in the mask though it was not set, so a save that turned the file read-only would
  // fail here too.
  EXPECT_EQ(GetFileAttributesW(path.c_str()) & (set | FILE_ATTRIBUTE_READONLY), kept);
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(SettingsStoreOnWindows, AReadOnlyFileIsRefusedAsTheProfileFunctionsRefuseIt) {
  TestFolder folder;
  const std::filesystem::path path = folder.Path("koyomaru.ini");
  WriteBytes(path, kBefore);
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  IniProfileStore store;
  EXPECT_FALSE(store.WriteString(path, "Main", "Main", "yyyy"));
  // DeleteFileW refuses a read-only file, so the attribute is taken off again once the refusal has
  // been seen.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadBytes(path), kBefore);
}

// Folders whose names code page 932 cannot hold, and one whose path passes MAX_PATH.
TEST(SettingsStoreOnWindows, FoldersOfAnyNameAndLengthAreReadAndWritten) {
  TestFolder folder;
  std::filesystem::path deep = folder.Root() / std::u8string(u8"𠮷田 José 한국");
  // Made one level at a time in the "\\?\" form, which the standard library's calls do not
  // take apart.
  ASSERT_TRUE(CreateDirectoryW(ExtendedLengthPath(deep).c_str(), nullptr));
  // 300 is well past MAX_PATH, which is 260. Each round adds 31 characters, a separator and a
  // 30-character name, so every single name stays far below the 255 a file system allows.
  while (deep.native().size() < 300) {
    deep /= "a-folder-to-make-the-path-long";
    ASSERT_TRUE(CreateDirectoryW(ExtendedLengthPath(deep).c_str(), nullptr));
  }

  IniProfileStore store;
  const std::filesystem::path path = deep / "koyomaru.ini";
  EXPECT_EQ(store.ReadString(path, "Main", "Main", "missing"), "missing");
  // The store is given the plain path, so getting past the length limit is its own work; only the
  // byte check further down passes the extended form itself.
  ASSERT_TRUE(store.WriteString(path, "Main", "Main", "gggee\"年\""));
  ASSERT_TRUE(store.WriteString(path, "Menu1", "Name", "h\"時\""));
  EXPECT_EQ(store.ReadString(path, "Main", "Main", ""), "gggee\"年\"");
  EXPECT_EQ(ReadBytes(ExtendedLengthPath(path)),
            "[Main]\r\nMain=gggee\"年\"\r\n[Menu1]\r\nName=h\"時\"\r\n");
}

TEST(ExtendedLengthPath, GivesFullPathsTheFormThatPassesMaxPath) {
  EXPECT_EQ(ExtendedLengthPath(L"C:\\Tools\\koyomaru.ini"), L"\\\\?\\C:\\Tools\\koyomaru.ini");
  // Windows does not normalize a path that starts with "\\?\", so slashes, "." and ".." must be
  // resolved before the prefix goes on.
  EXPECT_EQ(ExtendedLengthPath(L"C:/Tools/./x/../koyomaru.ini"), L"\\\\?\\C:\\Tools\\koyomaru.ini");
  EXPECT_EQ(ExtendedLengthPath(L"\\\\server\\share\\koyomaru.ini"),
            L"\\\\?\\UNC\\server\\share\\koyomaru.ini");
  EXPECT_EQ(ExtendedLengthPath(L"\\\\?\\C:\\Tools\\koyomaru.ini"),
            L"\\\\?\\C:\\Tools\\koyomaru.ini");
  // The prefix is valid only on a full path, so a relative one comes back unchanged.
  EXPECT_EQ(ExtendedLengthPath(L"koyomaru.ini"), L"koyomaru.ini");
}

TEST(ExecutablePath, NamesThisTestProgram) {
  const std::filesystem::path path = ExecutablePath();
  // This is the file name of the built test program; renaming the executable means changing both
  // expectations.
  EXPECT_EQ(path.filename(), "settings_contract_win.exe");
  EXPECT_EQ(SettingsPathFor(path), path.parent_path() / "settings_contract_win.ini");
}

}  // namespace
}  // namespace koyomaru::testing
