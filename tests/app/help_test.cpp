#include "platform/help.h"

#include <filesystem>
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
  // Paths compare as their parts: "C:/Tools\\a" and "C:/Tools/a" name one file on Windows.
  std::set<std::filesystem::path> files;
  bool browserTakes = true;
  std::vector<std::filesystem::path> documents;
  std::vector<std::tuple<std::filesystem::path, unsigned, std::uintptr_t>> winHelps;

  bool FileExists(const std::filesystem::path& path) const override { return files.contains(path); }
  bool OpenDocument(const std::filesystem::path& path) override {
    documents.push_back(path);
    return browserTakes;
  }
  void OpenWinHelp(const std::filesystem::path& path, unsigned command,
                   std::uintptr_t data) override {
    winHelps.emplace_back(path, command, data);
  }
};

// "/" separates folders on every system the tests run on.
constexpr char kExe[] = "C:/Tools/Koyomaru/koyomaru.exe";
constexpr char kGuide[] = "C:/Tools/Koyomaru/koyomaru.html";
constexpr char kHlp[] = "C:/Tools/Koyomaru/KOYOMARU.hlp";

// A path as a message shows it: the file's name joined on with the system's own separator.
std::string Shown(std::string folder, const char* name) {
  return folder + static_cast<char>(std::filesystem::path::preferred_separator) + name;
}

// The error box's text for a help command, or "" when it opened something.
std::string ErrorOf(FakeHelpSystem& system, const std::filesystem::path& exe = kExe) {
  try {
    OpenHelp(system, exe, "KOYOMARU.hlp", 11, 0);
  } catch (const Exception& error) {
    return error.what();
  }
  return "";
}

TEST(OpenHelp, TheGuideGoesToTheBrowserAndWinsOverAnOldHelpFile) {
  FakeHelpSystem system;
  system.files = {kGuide, kHlp};
  EXPECT_EQ(ErrorOf(system), "");
  EXPECT_EQ(system.documents, std::vector<std::filesystem::path>{kGuide});
  EXPECT_TRUE(system.winHelps.empty());
}

TEST(OpenHelp, AWinHelpFileWithoutTheGuideOpensInTheViewerAsBefore) {
  FakeHelpSystem system;
  system.files = {kHlp};
  EXPECT_EQ(ErrorOf(system), "");
  ASSERT_EQ(system.winHelps.size(), 1u);
  EXPECT_EQ(system.winHelps[0],
            std::make_tuple(std::filesystem::path(kHlp), 11u, std::uintptr_t{0}));
  EXPECT_TRUE(system.documents.empty());
}

TEST(OpenHelp, NeitherFileNamesTheMissingGuide) {
  FakeHelpSystem system;
  system.files = {"C:/Tools/koyomaru.html", "C:/Tools/Koyomaru/koyomaru.ini"};
  EXPECT_EQ(ErrorOf(system),
            "ヘルプ " + Shown("C:/Tools/Koyomaru", "koyomaru.html") + " が見つかりません");
  EXPECT_TRUE(system.documents.empty());
  EXPECT_TRUE(system.winHelps.empty());
}

TEST(OpenHelp, ABrowserThatDoesNotTakeTheGuideIsReported) {
  FakeHelpSystem system;
  system.files = {kGuide, kHlp};
  system.browserTakes = false;
  EXPECT_EQ(ErrorOf(system),
            "ヘルプ " + Shown("C:/Tools/Koyomaru", "koyomaru.html") + " を開けません");
  EXPECT_TRUE(system.winHelps.empty()) << "the guide was there: no fall-back to the old viewer";
}

TEST(OpenHelp, APercentSignInThePathReachesTheMessageUnchanged) {
  FakeHelpSystem system;
  EXPECT_EQ(ErrorOf(system, "C:/100%s/koyomaru.exe"),
            "ヘルプ " + Shown("C:/100%s", "koyomaru.html") + " が見つかりません");
}

TEST(OpenHelp, AFolderNamedOutsideTheCodePageFindsTheGuideBesideTheProgram) {
  // Such a folder has no code page 932 name at all; the guide is found by the system's own.
  FakeHelpSystem system;
  const std::filesystem::path exe(u8"C:/Users/𠮷田/José/한국/koyomaru.exe");
  const std::filesystem::path guide(u8"C:/Users/𠮷田/José/한국/koyomaru.html");
  system.files = {guide};
  EXPECT_EQ(ErrorOf(system, exe), "");
  EXPECT_EQ(system.documents, std::vector<std::filesystem::path>{guide});

  // The message can show only what code page 932 holds.
  system.files.clear();
  const std::filesystem::path jose(u8"D:/José/koyomaru.exe");
  const std::string error = ErrorOf(system, jose);
  EXPECT_EQ(error.rfind("ヘルプ D:/Jos?", 0), 0u) << error;
}

}  // namespace
}  // namespace koyomaru
