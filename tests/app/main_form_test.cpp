/*
 * Drives the main form's commands through its fixture and checks what arrives at the fixture's
 * doubles for the application, the timers and the dialog windows. The fixture has a form ready for
 * each test. A test that needs another about box or tray icon first replaces the matching factory
 * and then calls MakeForm(), since the new form works with the factories set by then. Dialog tests
 * hand a ScriptedView to a form and keep a raw pointer to it for reading its counters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/errors.h"
#include "tests/app/main_form_fixture.h"

namespace koyomaru {
namespace {

using ::testing::ElementsAre;
using MainForm = testing::MainFormFixture;

// A form window whose modal run calls back into the test.
class ScriptedView : public FormView {
 public:
  // The callback runs with the modal call still on the stack, so a test can re-enter the form as a
  // user could while the dialog is open.
  int RunModal() override {
    ++runs;
    if (whileShowing) whileShowing();
    return kModalResultCancel;
  }
  void EndModal(int result) override { ended.push_back(result); }
  void PostRelease() override { ++releases; }

  std::function<void()> whileShowing;
  int runs = 0;
  int releases = 0;
  std::vector<int> ended;
};

TEST_F(MainForm, HelpAsksForTheTopicsOfTheHelpFile) {
  form->C1Click(nullptr);
  EXPECT_THAT(application.helpCommands, ElementsAre(std::pair<unsigned, std::uintptr_t>{11, 0}));
}

TEST_F(MainForm, SettingsShowsTheOneDialogAndRefusesASecondShowing) {
  auto* view = new ScriptedView;
  form->F_Setup->SetView(std::unique_ptr<FormView>(view));
  std::string refusal;
  view->whileShowing = [&] {
    // The exception is caught inside the callback, or it would unwind through the outer RunModal
    // and end the first showing as well.
    try {
      form->M_RegClick(nullptr);
    } catch (const EInvalidOperation& error) {
      refusal = error.what();
    }
  };
  form->M_RegClick(nullptr);
  EXPECT_EQ(view->runs, 1);
  EXPECT_EQ(refusal, "表示されているｳｨﾝﾄﾞｳをﾓｰﾀﾞﾙにすることはできません");
  EXPECT_TRUE(view->ended.empty()) << "the open dialog is not disturbed";
  EXPECT_EQ(setupsCreated, 1);
}

TEST_F(MainForm, EachAboutCommandShowsANewAboutBoxOwnedByTheForm) {
  std::vector<TForm*> made;
  createAbout = [&](TF_Main& owner) {
    auto* about = new TForm(&owner);
    about->SetView(std::make_unique<ScriptedView>());
    made.push_back(about);
    return about;
  };
  form = MakeForm();
  form->M_AboutClick(nullptr);
  form->M_AboutClick(nullptr);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(form->F_About, made[1]);
  EXPECT_EQ(made[0]->Owner(), form.get());
  delete made[1];  // what the posted release does when it is handled
  EXPECT_EQ(form->F_About, nullptr) << "the reference does not dangle";
}

TEST_F(MainForm, CloseTerminatesAndReleasesTheSettingsDialog) {
  auto* view = new ScriptedView;
  form->F_Setup->SetView(std::unique_ptr<FormView>(view));
  form->Close1Click(nullptr);
  EXPECT_EQ(application.terminations, 1);
  EXPECT_EQ(view->releases, 1) << "a deferred release, by a posted message";

  form = MakeForm();  // a dialog without a window goes at once
  form->Close1Click(nullptr);
  EXPECT_EQ(form->F_Setup, nullptr);
}

TEST_F(MainForm, TheTrayIconIsCreatedWhileLoadingAndCompletesWithTheForm) {
  struct LoadRecorder : Component {
    using Component::Component;
    void Loaded() override { ++*loadedCount; }
    int* loadedCount = nullptr;
  };
  int loaded = 0;
  bool loadingAtCreation = false;
  createTrayIcon = [&](TF_Main& owner) {
    auto* icon = new LoadRecorder(&owner);
    // The counter has to be attached before the factory returns: Loaded() dereferences the pointer
    // when the form finishes loading.
    icon->loadedCount = &loaded;
    loadingAtCreation = icon->Loading();
    owner.TrayIcon1 = icon;
  };
  form = MakeForm();
  EXPECT_TRUE(loadingAtCreation);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(form->Loading());
}

TEST_F(MainForm, AnErrorInFormCreateGoesToTheErrorBox) {
  profiles.Set("Main", "Main", "yyyy");
  class FailingClock : public LocalClock {
   public:
    ClockReading Now() override { throw EConvertError("bad clock"); }
  } failing;
  MainFormServices services{
      .application = application,
      .profiles = profiles,
      .executablePath = [] { return std::string("x.exe"); },
      .clock = failing,
      .format = FormatContext{.settings = settings, .system = system, .calendar = calendar},
      .clipboard = clipboard,
      .timers = timers,
      .menus = &presenter};
  // The constructor itself must not throw here. The clock's error ends in the error box, and the
  // form goes on to start its timer.
  TF_Main broken(std::move(services));
  EXPECT_THAT(application.errors, ElementsAre("bad clock"));
  EXPECT_TRUE(timers.Running());
}

TEST_F(MainForm, ATimerThatCannotBeObtainedStopsTheCreation) {
  form.reset();
  timers.refuse = true;
  // Unlike an error in FormCreate, which is only reported, this one leaves the constructor, so the
  // caller gets no form.
  EXPECT_THROW(MakeForm(), EOutOfMemory);
}

}  // namespace
}  // namespace koyomaru
