/*
 * Drives the about box without a real window, through recording doubles for the application,
 * icons, version block and links. Creation loads the icon, reads the version block for the two
 * captions and fixes the link targets; a failure while reading the block goes to the application's
 * error box and leaves both captions as they were. Clicks then try the navigator and the shell in
 * turn, and throw if nothing opens the target. SplitCommaText, which takes a comma list apart, and
 * MakeAboutLink, which builds a link's texts and targets, are also tested directly.
 */
#include "dialogs/about.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/path_text.h"
#include "dialogs/version_line.h"
#include "tests/dialogs/doubles.h"

namespace koyomaru {
namespace {

using dialogs_testing::NamedIcon;
using dialogs_testing::RecordingApplication;
using dialogs_testing::RecordingIcons;
using dialogs_testing::RecordingLinks;
using dialogs_testing::RecordingView;
using dialogs_testing::TableVersionBlock;
using Items = std::vector<std::string>;

// The guide is looked for in the folder of this path, so the expected link targets below start
// with it.
constexpr const char* kExe = "C:/Tools/koyomaru.exe";

// UTF-16 as the system takes it, whatever the width of wchar_t where the tests run.
std::wstring Wide(const char16_t* text) {
  // Each UTF-16 unit becomes one wchar_t, so a character such as U+20BB7 stays a pair of units
  // even where wchar_t is 32 bits wide.
  const std::u16string utf16(text);
  return {utf16.begin(), utf16.end()};
}

constexpr const char* kDesignCopyright = "(C) 2026 The Koyomaru developers";

// The doubles and the log are members of the fixture because the form and its view go on using
// them after Create returns. A form held by a test body is destroyed before them.
class AboutTest : public ::testing::Test {
 protected:
  AboutTest() {
    versions.Set("FileVersion", "0.0.3.50");
    versions.Set("ProductVersion", "Release");
    versions.Set("LegalCopyright", "(C) 2026 暦丸");
  }

  std::unique_ptr<TF_About> Create() {
    auto form = std::make_unique<TF_About>(
        nullptr, AboutServices{.application = app,
                               .icons = icons,
                               .versions = versions,
                               .links = links,
                               .executablePath = [] { return std::filesystem::path(kExe); }});
    // The view is attached after construction, so whatever the constructor does has to work
    // without one.
    form->SetView(std::make_unique<RecordingView>(viewLog));
    return form;
  }

  RecordingApplication app;
  RecordingIcons icons;
  TableVersionBlock versions;
  RecordingLinks links;
  std::vector<std::string> viewLog;
};

TEST_F(AboutTest, CreationSetsIconVersionLineAndCopyright) {
  auto form = Create();
  EXPECT_EQ(icons.loads, (Items{"MAINICON"}));
  // An assertion, since the next line dereferences the picture.
  ASSERT_NE(form->I_Icon.Picture, nullptr);
  EXPECT_EQ(static_cast<NamedIcon&>(*form->I_Icon.Picture).name, "MAINICON");
  // The first three parts of FileVersion are joined by dots, the fourth is the build, and
  // ProductVersion goes into the last brackets.
  EXPECT_EQ(form->L_Version.Caption, "Ver.0.0.3 [build : 50] (Release)");
  EXPECT_EQ(form->L_Copyright.Caption, "(C) 2026 暦丸");
  EXPECT_TRUE(app.errors.empty());
  // The block is read afresh for each of the three keys, from the running executable.
  EXPECT_EQ(versions.sizePaths, (Items{kExe, kExe, kExe}));
  EXPECT_EQ(versions.reads, 3);
  EXPECT_EQ(versions.queries, (Items{"\\StringFileInfo\\041103A4\\FileVersion",
                                     "\\StringFileInfo\\041103A4\\ProductVersion",
                                     "\\StringFileInfo\\041103A4\\LegalCopyright"}));
}

TEST_F(AboutTest, VersionLineFromTheVersionBlock) {
  struct Case {
    const char* fileVersion;
    const char* productVersion;
    const char* line;   // empty when creation fails
    const char* error;  // the error box's text, or empty
  };
  // Dots act as commas before the text is split, and blanks split it too. In the quoted row "1.5"
  // becomes "1,5" and the quotes keep it as one part. Parts after the fourth are ignored, and a
  // missing one is reported by its index: "1.0 beta" gives 1, 0 and beta, so index 3 fails, while
  // "1.2." gives only two parts and fails at index 2.
  const Case cases[] = {
      {"0.0.3.50", "Release", "Ver.0.0.3 [build : 50] (Release)", ""},
      {"1.2.3.4.5", "X", "Ver.1.2.3 [build : 4] (X)", ""},
      {"1..2.3", "X", "Ver.1..2 [build : 3] (X)", ""},
      {" 1, 2 ,3 4", "", "Ver.1.2.3 [build : 4] ()", ""},
      {"\"1.5\".2.3.4", "日本語版", "Ver.1,5.2.3 [build : 4] (日本語版)", ""},
      {"1.0 beta", "X", "", "ﾘｽﾄのｲﾝﾃﾞｯｸｽが範囲を超えています (3)"},
      {"", "X", "", "ﾘｽﾄのｲﾝﾃﾞｯｸｽが範囲を超えています (0)"},
      {"1.2.", "X", "", "ﾘｽﾄのｲﾝﾃﾞｯｸｽが範囲を超えています (2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileVersion);
    // The application double is shared by all rows, so a message from the row before would
    // otherwise still be there.
    app.errors.clear();
    versions.Set("FileVersion", c.fileVersion);
    versions.Set("ProductVersion", c.productVersion);
    auto form = Create();
    EXPECT_EQ(form->L_Version.Caption, c.line);
    if (*c.error == '\0') {
      EXPECT_TRUE(app.errors.empty());
      EXPECT_EQ(form->L_Copyright.Caption, "(C) 2026 暦丸");
    } else {
      EXPECT_EQ(app.errors, (Items{c.error}));
      EXPECT_EQ(form->L_Copyright.Caption, kDesignCopyright);
    }
  }
}

TEST_F(AboutTest, UnreadableBlockOrMissingKeyFailsCreationWithAnAssertion) {
  struct Case {
    const char* name;
    std::uint32_t size;
    bool readable;
    const char* missingKey;
    const char* error;
    bool copyrightSet;
  };
  // There are two messages: one for a block that is absent or can't be read, the other for a key
  // that a readable block lacks.
  const Case cases[] = {
      {"no version block", 0, true, "", "Assertion failure (About, 149 行)", false},
      {"read refused", 64, false, "", "Assertion failure (About, 149 行)", false},
      {"no FileVersion", 64, true, "FileVersion", "Assertion failure (About, 152 行)", false},
      {"no ProductVersion", 64, true, "ProductVersion", "Assertion failure (About, 152 行)", false},
      {"no LegalCopyright", 64, true, "LegalCopyright", "Assertion failure (About, 152 行)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableVersionBlock block;
    block.Set("FileVersion", "0.0.3.50");
    block.Set("ProductVersion", "Release");
    block.Set("LegalCopyright", "(C) 2026 暦丸");
    block.size = c.size;
    block.readable = c.readable;
    if (*c.missingKey != '\0') block.Erase(c.missingKey);
    // These doubles hide the fixture's members, so each row starts with no errors and no loaded
    // icon.
    RecordingApplication errors;
    RecordingIcons icons;
    TF_About form(nullptr,
                  AboutServices{.application = errors,
                                .icons = icons,
                                .versions = block,
                                .links = links,
                                .executablePath = [] { return std::filesystem::path("x.exe"); }});
    // Exactly one message: the first failure ends the reading, and the keys after it are not
    // tried.
    EXPECT_EQ(errors.errors, (Items{c.error}));
    // The icon comes first, so it shows whatever fails after it; the version line comes last.
    EXPECT_NE(form.I_Icon.Picture, nullptr);
    EXPECT_EQ(form.L_Version.Caption, "");
    EXPECT_EQ(form.L_Copyright.Caption, kDesignCopyright);
  }
}

TEST_F(AboutTest, GetProductVersionFailsAsAnAssertionAndReadsOtherKeys) {
  auto form = Create();
  EXPECT_EQ(form->GetProductVersion("LegalCopyright"), "(C) 2026 暦丸");
  versions.Set("Comments", "");
  // An empty value is a valid answer; only a key that is absent is an error. The key was set after
  // creation, so the call has to read the block again.
  EXPECT_EQ(form->GetProductVersion("Comments"), "");
  // Called directly, the method throws. During creation the same failure ends as a text in the
  // error box instead.
  try {
    form->GetProductVersion("CompanyName");
    FAIL() << "a missing key went unreported";
  } catch (const EAssertionFailed& error) {
    EXPECT_STREQ(error.what(), "Assertion failure (About, 152 行)");
  }
}

TEST(SplitCommaTextTest, PartsOfACommaList) {
  struct Case {
    const char* text;
    Items parts;
  };
  // A comma with blanks around it is one separator, and so are blanks alone. Two commas enclose an
  // empty part and a leading comma gives one, but a trailing comma adds none. Inside quotes
  // separators are plain text and a doubled quote stands for one; a closing quote ends the part
  // even when text follows at once, and an open quote runs to the end.
  const Case cases[] = {
      {"", {}},
      {"   ", {}},
      {"a", {"a"}},
      {"a,b", {"a", "b"}},
      {"\t\x01 a,b", {"a", "b"}},
      {"a b", {"a", "b"}},
      {"a , b", {"a", "b"}},
      {"a,,b", {"a", "", "b"}},
      {"a, ,b", {"a", "", "b"}},
      {",a", {"", "a"}},
      {"a,", {"a"}},
      {"a, ", {"a"}},
      {"\"a b,c\",d", {"a b,c", "d"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"\"\",x", {"", "x"}},
      {"\"open", {"open"}},
      {"\"a\"b", {"a", "b"}},
      {"暦,丸", {"暦", "丸"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitCommaText(c.text), c.parts);
  }
}

TEST_F(AboutTest, LinkColoursFollowTheMouse) {
  auto form = Create();
  struct Step {
    void (TF_About::*handler)(Component*);
    Rgb mailto;
    Rgb web;
  };
  // All steps run on one form, so each starts from the colours the step before left. Moving
  // straight onto the second link leaves the first one red, because its own handlers don't touch
  // the other link; the form's own mouse move turns both back to blue.
  const Step steps[] = {
      {&TF_About::ST_MailtoMouseMove, kLinkRed, kLinkBlue},
      {&TF_About::ST_KSWWPMouseMove, kLinkRed, kLinkRed},  // straight onto the other link
      {&TF_About::ST_KSWWPMouseDown, kLinkRed, kLinkGreen},
      {&TF_About::ST_KSWWPMouseUp, kLinkRed, kLinkBlue},
      {&TF_About::FormMouseMove, kLinkBlue, kLinkBlue},
      {&TF_About::ST_MailtoMouseDown, kLinkGreen, kLinkBlue},
      {&TF_About::ST_MailtoMouseMove, kLinkRed, kLinkBlue},
      {&TF_About::ST_MailtoMouseUp, kLinkBlue, kLinkBlue},
  };
  EXPECT_EQ(form->ST_Mailto.FontColor, kLinkBlue);
  EXPECT_EQ(form->ST_KSWWP.FontColor, kLinkBlue);
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(++n);
    (form.get()->*step.handler)(form.get());
    EXPECT_EQ(form->ST_Mailto.FontColor, step.mailto);
    EXPECT_EQ(form->ST_KSWWP.FontColor, step.web);
  }
  // Moving and pressing the mouse only change colours; opening is left to the click handlers.
  EXPECT_TRUE(links.targets.empty());
}

// Without addresses set at build time, the links open the guide beside the executable: the
// first at its section on reporting a problem. The targets are fixed at creation; the captions
// say where they go.
TEST_F(AboutTest, LinksOpenTheGuideBesideTheExecutableByDefault) {
  auto form = Create();
  EXPECT_EQ(form->Label4.Caption, "問題の報告：");
  EXPECT_EQ(form->ST_Mailto.Caption, "問題の報告のしかた（ガイド）");
  EXPECT_EQ(form->Label5.Caption, "使い方：");
  EXPECT_EQ(form->ST_KSWWP.Caption, "使い方ガイド（koyomaru.html）");
  // If a click took its address from the caption, this text would turn up among the targets.
  form->ST_Mailto.Caption = "changed on screen";
  form->ST_MailtoClick(form.get());
  form->ST_KSWWPClick(form.get());
  EXPECT_EQ(links.targets, (std::vector<std::wstring>{L"file:///C:/Tools/koyomaru.html#report",
                                                      L"file:///C:/Tools/koyomaru.html"}));
}

TEST(AboutLink, AnAddressShowsItselfAndTheGuideIsFoundInUtf16) {
  struct Case {
    const char* name;
    std::string address;
    // A path built from char8_t is read as UTF-8 on any system, so the folder names don't depend
    // on the code page in use.
    const char8_t* executable;
    AboutLink want;
  };
  const GuideSection section{"report", "Report :", "報告"};
  // A given address serves as caption, target and shown text, and leaves the document empty. The
  // guide comes in two forms: the target is a URL in which a blank, "#" and "%" become %20, %23
  // and %25 while letters such as é and kana stay as they are, and the document is the plain path,
  // without section or escapes, for opening it as a file.
  const Case cases[] = {
      {"an address set at build time",
       "mailto:someone@example.net",
       u8"C:/Tools/koyomaru.exe",
       {"Mail :",
        "mailto:someone@example.net",
        L"mailto:someone@example.net",
        "mailto:someone@example.net",
        {}}},
      {"the guide's section",
       "",
       u8"C:/Tools/koyomaru.exe",
       {"Report :", "報告", L"file:///C:/Tools/koyomaru.html#report", "koyomaru.html#report",
        Wide(u"C:/Tools/koyomaru.html")}},
      // Blanks, "#" and "%" in the folder would end or change the path in a URL.
      {"a folder with blanks, # and %",
       "",
       u8"C:/My Tools #1 100%/koyomaru.exe",
       {"Report :", "報告", L"file:///C:/My%20Tools%20%231%20100%25/koyomaru.html#report",
        "koyomaru.html#report", Wide(u"C:/My Tools #1 100%/koyomaru.html")}},
      // Folders named with what code page 932 holds and what it lacks.
      {"a folder named ソフト",
       "",
       u8"C:/ソフト/koyomaru.exe",
       {"Report :", "報告", Wide(u"file:///C:/\u30BD\u30D5\u30C8/koyomaru.html#report"),
        "koyomaru.html#report", Wide(u"C:/\u30BD\u30D5\u30C8/koyomaru.html")}},
      {"a folder named with what code page 932 lacks",
       "",
       u8"C:/José 𠮷田/koyomaru.exe",
       {"Report :", "報告", Wide(u"file:///C:/Jos\u00E9%20\U00020BB7\u7530/koyomaru.html#report"),
        "koyomaru.html#report", Wide(u"C:/Jos\u00E9 \U00020BB7\u7530/koyomaru.html")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AboutLink link =
        MakeAboutLink(c.address, "Mail :", section, std::filesystem::path(c.executable));
    EXPECT_EQ(link.label, c.want.label);
    EXPECT_EQ(link.caption, c.want.caption);
    EXPECT_EQ(link.target, c.want.target);
    EXPECT_EQ(link.shown, c.want.shown);
    // Joined with the system's own separator; the folders as given.
    std::wstring document = link.document;
    std::replace(document.begin(), document.end(), L'\\', L'/');
    EXPECT_EQ(document, c.want.document);
  }
}

TEST_F(AboutTest, ALinkTheNavigatorCannotOpenGoesToTheShellThenToTheErrorBox) {
  struct Case {
    const char* name;
    bool navigatorWorks;
    bool shellWorks;       // with the address
    bool shellOpensFiles;  // with the guide's file
    Items calls;
    bool fails;
  };
  // The calls are the exact trail of attempts: the navigator, the shell with the same address,
  // then the shell with the guide's file. The first success ends it, so an attempt too many fails
  // the row as well.
  const Case cases[] = {
      {"navigator opens it", true, true, true, {"navigate"}, false},
      {"no COM apartment: the shell opens it", false, true, true, {"navigate", "shell"}, false},
      // As under Wine: no handler for a file: address with a section.
      {"only the guide's file opens", false, false, true, {"navigate", "shell", "shell"}, false},
      {"nothing opens it", false, false, false, {"navigate", "shell", "shell"}, true},
  };
  struct Link {
    void (TF_About::*click)(Component*);
    const wchar_t* target;
    const char* error;
  };
  const Link linksToClick[] = {
      {&TF_About::ST_MailtoClick, L"file:///C:/Tools/koyomaru.html#report",
       "リンク先「koyomaru.html#report」を開けませんでした"},
      {&TF_About::ST_KSWWPClick, L"file:///C:/Tools/koyomaru.html",
       "リンク先「koyomaru.html」を開けませんでした"},
  };
  // The guide's file as the system names it (joined with its own separator).
  const std::wstring guide =
      Wide(PathUtf16(std::filesystem::path(kExe).parent_path() / "koyomaru.html").c_str());
  for (const Case& c : cases) {
    for (const Link& link : linksToClick) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(link.error);
      // Assigning to the double in place clears the calls and targets of the pass before, while
      // the form created next still refers to the same object.
      links = {};
      links.navigatorWorks = c.navigatorWorks;
      links.shellWorks = c.shellWorks;
      links.shellOpensFiles = c.shellOpensFiles;
      auto form = Create();
      try {
        (form.get()->*link.click)(form.get());
        EXPECT_FALSE(c.fails) << "a link that nothing opened went unreported";
      } catch (const Exception& error) {
        EXPECT_TRUE(c.fails) << error.what();
        // The message names the short form of the link, without the folder it lies in.
        EXPECT_STREQ(error.what(), link.error);
      }
      EXPECT_EQ(links.calls, c.calls);
      EXPECT_EQ(links.targets, (std::vector<std::wstring>{link.target}));
      std::vector<std::wstring> shellTargets{link.target, guide};
      // One of the calls is the navigator's and the others are the shell's. With "navigate" alone
      // nothing is left, with one shell call only the address, and with two the address and then
      // the guide's file.
      shellTargets.resize(c.calls.size() - 1);
      EXPECT_EQ(links.shellTargets, shellTargets);
    }
  }
}

TEST_F(AboutTest, OkEndsTheModalShowingThenReleasesTheBox) {
  auto form = Create();
  // Plays a user who presses OK while the box is showing: the click comes from inside RunModal,
  // after the base class has logged the start of the run.
  class ClickingView : public RecordingView {
   public:
    ClickingView(std::vector<std::string>& log, TF_About& form) : RecordingView(log), form_(form) {}
    int RunModal() override {
      RecordingView::RunModal();
      form_.B_OKClick(&form_);
      return kModalResultCancel;
    }

   private:
    TF_About& form_;
  };
  // Replaces the view that Create attached. Both write to the same log, which is still empty here.
  form->SetView(std::make_unique<ClickingView>(viewLog, *form));
  form->ShowModal();
  // With a view attached the release is posted, not done at once, so the box outlives the
  // ShowModal call it is still in.
  EXPECT_EQ(viewLog, (Items{"RunModal", "EndModal 2", "PostRelease"}));
}

TEST_F(AboutTest, EachBoxIsOwnedByTheMainFormUntilReleased) {
  Component owner(nullptr);
  // Created with plain new and never deleted here, since the owner takes each box over at
  // construction.
  auto* first = new TF_About(
      &owner, AboutServices{.application = app,
                            .icons = icons,
                            .versions = versions,
                            .links = links,
                            .executablePath = [] { return std::filesystem::path("x"); }});
  auto* second = new TF_About(
      &owner, AboutServices{.application = app,
                            .icons = icons,
                            .versions = versions,
                            .links = links,
                            .executablePath = [] { return std::filesystem::path("x"); }});
  EXPECT_EQ(owner.Components(), (std::vector<Component*>{first, second}));
  first->Release();  // no window: freed at once
  // Release has freed the first box and taken it off the owner's list, so its pointer must not be
  // used from here on.
  EXPECT_EQ(owner.Components(), (std::vector<Component*>{second}));
}

}  // namespace
}  // namespace koyomaru
