#include "platform/help.h"

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "base/errors.h"

namespace koyomaru {
namespace {

// Files and hand-offs as Windows has them.
class FakeHelpSystem final : public HelpSystem {
 public:
  std::set<std::string> files;
  bool browserTakes = true;
  std::vector<std::string> documents;
  std::vector<std::tuple<std::string, unsigned, std::uintptr_t>> winHelps;

  bool FileExists(const std::string& path) const override { return files.contains(path); }
  bool OpenDocument(const std::string& path) override {
    documents.push_back(path);
    return browserTakes;
  }
  void OpenWinHelp(const std::string& path, unsigned command, std::uintptr_t data) override {
    winHelps.emplace_back(path, command, data);
  }
};

SystemLocale Japanese() {
  SystemLocale system;
  system.leadBytes = Cp932LeadBytes();
  return system;
}

constexpr char kExe[] = "C:\\Tools\\Koyomaru\\koyomaru.exe";
constexpr char kGuide[] = "C:\\Tools\\Koyomaru\\koyomaru.html";
constexpr char kHlp[] = "C:\\Tools\\Koyomaru\\KOYOMARU.hlp";

// The error box's text for a help command, or "" when it opened something.
std::string ErrorOf(FakeHelpSystem& system, std::string_view exe = kExe) {
  try {
    OpenHelp(system, Japanese(), exe, "KOYOMARU.hlp", 11, 0);
  } catch (const Exception& error) {
    return error.what();
  }
  return "";
}

TEST(OpenHelp, TheGuideGoesToTheBrowserAndWinsOverAnOldHelpFile) {
  FakeHelpSystem system;
  system.files = {kGuide, kHlp};
  EXPECT_EQ(ErrorOf(system), "");
  EXPECT_EQ(system.documents, std::vector<std::string>{kGuide});
  EXPECT_TRUE(system.winHelps.empty());
}

TEST(OpenHelp, AWinHelpFileWithoutTheGuideOpensInTheViewerAsBefore) {
  FakeHelpSystem system;
  system.files = {kHlp};
  EXPECT_EQ(ErrorOf(system), "");
  ASSERT_EQ(system.winHelps.size(), 1u);
  EXPECT_EQ(system.winHelps[0], std::make_tuple(std::string(kHlp), 11u, std::uintptr_t{0}));
  EXPECT_TRUE(system.documents.empty());
}

TEST(OpenHelp, NeitherFileNamesTheMissingGuide) {
  FakeHelpSystem system;
  system.files = {"C:\\Tools\\koyomaru.html", "C:\\Tools\\Koyomaru\\koyomaru.ini"};
  EXPECT_EQ(ErrorOf(system), std::string("ヘルプ ") + kGuide + " が見つかりません");
  EXPECT_TRUE(system.documents.empty());
  EXPECT_TRUE(system.winHelps.empty());
}

TEST(OpenHelp, ABrowserThatDoesNotTakeTheGuideIsReported) {
  FakeHelpSystem system;
  system.files = {kGuide, kHlp};
  system.browserTakes = false;
  EXPECT_EQ(ErrorOf(system), std::string("ヘルプ ") + kGuide + " を開けません");
  EXPECT_TRUE(system.winHelps.empty()) << "the guide was there: no fall-back to the old viewer";
}

TEST(OpenHelp, APercentSignInThePathReachesTheMessageUnchanged) {
  FakeHelpSystem system;
  EXPECT_EQ(ErrorOf(system, "C:\\100%s\\koyomaru.exe"),
            "ヘルプ C:\\100%s\\koyomaru.html が見つかりません");
}

TEST(FolderOf, KeepsTheLastSeparatorAndSkipsTrailBytesThatLookLikeOne) {
  const SystemLocale system = Japanese();
  struct Case {
    const char* path;
    const char* folder;
  };
  const Case cases[] = {
      {"C:\\Tools\\koyomaru.exe", "C:\\Tools\\"},
      {"C:\\koyomaru.exe", "C:\\"},
      {"C:koyomaru.exe", "C:"},
      {"\\\\server\\share\\koyomaru.exe", "\\\\server\\share\\"},
      // "ソ" and "表" end in 0x5C, the byte of "\".
      {"C:\\ソフト\\koyomaru.exe", "C:\\ソフト\\"},
      {"C:\\ソフト\\暦丸ソ.exe", "C:\\ソフト\\"},
      {"D:\\表\\", "D:\\表\\"},
      {"koyomaru.exe", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FolderOf(c.path, system), c.folder);
  }
}

}  // namespace
}  // namespace koyomaru
