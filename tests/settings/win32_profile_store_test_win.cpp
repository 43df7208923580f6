/*
 * Runs the shared store contract against Win32ProfileStore, then checks what needs real Windows: a
 * write refused because another handle holds the file, and the settings path derived from the
 * running executable.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/errors.h"
#include "settings/module_path.h"
#include "settings/profile_store_win.h"
#include "settings/settings_file.h"
#include "tests/settings/profile_store_contract.h"
#include "tests/settings/test_folder.h"

namespace koyomaru::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(Windows, ProfileStoreContract,
                         ::testing::Values(StoreBinding{
                             "Win32ProfileStore",
                             [] { return std::make_unique<Win32ProfileStore>(); }}),
                         BindingName);

// Another program's hold on the file that lets it be read but not written.
class ReadOnlyShare {
 public:
  // Sharing only reads makes later opens for writing fail for as long as this handle is open.
  explicit ReadOnlyShare(const std::string& path)
      : handle_(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  // A copy would close the same handle twice.
  ReadOnlyShare(const ReadOnlyShare&) = delete;
  ReadOnlyShare& operator=(const ReadOnlyShare&) = delete;
  ~ReadOnlyShare() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

TEST(Win32ProfileStore, WriteToAFileHeldByAnotherProgramFails) {
  TestFolder folder;
  const std::string path = folder.Path("koyomaru.ini");
  const std::string before = "[Main]\r\nMain=h:n\r\nSMenuNum=0\r\n";
  WriteBytes(path, before);
  Win32ProfileStore store;
  {
    ReadOnlyShare hold(path);
    // Without the hold the writes below could succeed, so the test stops here.
    ASSERT_TRUE(hold.Held());
    // Reading still works: the menu goes on showing the file's stamps.
    EXPECT_EQ(store.ReadString(path, "Main", "Main", ""), "h:n");
    EXPECT_FALSE(store.WriteString(path, "Main", "Main", "yyyy"));

    // The store reports the refusal as false; SettingsFile turns it into an Exception naming the
    // path.
    SettingsFile settings(store, path);
    try {
      settings.WriteInteger("Main", "SMenuNum", 3);
      FAIL() << "the refused write raised nothing";
    } catch (const Exception& error) {
      EXPECT_EQ(std::string(error.what()), path + " に書き込めません");
    }
  }
  // Comparing all the bytes, line ends included, also catches a truncated or partly written file.
  EXPECT_EQ(ReadBytes(path), before);
}

TEST(ExecutablePath, NamesThisTestProgram) {
  const std::string path = ExecutablePath();
  // Renaming the test binary breaks this expectation.
  EXPECT_EQ(std::filesystem::path(path).filename(), "settings_contract_win.exe");
  const std::string settings = SettingsPathFor(path, SystemLocale{});
  // Dropping four characters removes ".exe", so settings_contract_win.exe gives
  // settings_contract_win.ini in the same folder.
  EXPECT_EQ(settings, path.substr(0, path.size() - 4) + ".ini");
}

}  // namespace
}  // namespace koyomaru::testing
