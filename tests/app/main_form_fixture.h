/*
 * Gives each test a fresh TF_Main wired to doubles that the fixture owns, built in SetUp before
 * the test body runs. A test steers the form by changing those members and then reads back what
 * they recorded.
 */
#pragma once

#include <memory>

#include "app/main_form.h"
#include "base/system_locale.h"
#include "dialogs/setup.h"
#include "formatting/calendar_service.h"
#include "formatting/format_settings.h"
#include "tests/app/doubles.h"

namespace koyomaru::testing {

// A main form over test doubles: a settings file in memory, a clock the test sets, a timer
// that ticks when told and a menu that returns the item the test picks.
class MainFormFixture : public ::testing::Test {
 protected:
  // Can be called again for another form, which then shares the settings, clock and counters with
  // the first.
  std::unique_ptr<TF_Main> MakeForm() {
    MainFormServices services{
        .application = application,
        .profiles = profiles,
        .executablePath = [] { return std::string("C:\\koyomaru\\koyomaru.exe"); },
        .clock = clock,
        .format = FormatContext{.settings = settings, .system = system, .calendar = calendar},
        .clipboard = clipboard,
        .timers = timers,
        .menus = &presenter,
        .createTrayIcon = createTrayIcon,
        .createSetup =
            [this](TF_Main& form) {
              // Counted here so that a test can tell how often the form asked for its setup
              // dialog.
              ++setupsCreated;
              return new TF_Setup(
                  &form,
                  SetupServices{application,
                                profiles,
                                [] { return std::filesystem::path("C:/koyomaru/koyomaru.exe"); },
                                {}});
            },
        .createAbout = createAbout,
        .hotkeys = &hotkeys,
        .keyboard = &keyboard,
        .pasteTargets = &pasteTargets,
        .notice = &notice,
    };
    return std::make_unique<TF_Main>(std::move(services));
  }

  void SetUp() override { form = MakeForm(); }

  // The captions of the visible stamp items, main first.
  std::vector<std::string> VisibleStamps() const {
    // The main caption goes in without a visibility check; hidden sub items are skipped.
    std::vector<std::string> stamps{form->M_Main->caption};
    for (TMenuItem* item : form->M_Sub)
      if (item->visible) stamps.push_back(item->caption);
    return stamps;
  }

  // A reference, so tests can set the tag as well as read it; F_Setup must exist by then.
  std::int32_t& Flag() { return form->F_Setup->Button1.Tag; }

  RecordingApplication application;
  MemoryProfileStore profiles;
  SettableClock clock;
  RecordingClipboard clipboard;
  ManualTimers timers;
  ScriptedPresenter presenter;
  FakeHotkeys hotkeys;
  ScriptedKeyboard keyboard{clipboard};
  RecordingNotice notice;
  FakePasteTargets pasteTargets;
  FormatSettings settings;
  SystemLocale system;
  FailingCalendarService calendar;
  int setupsCreated = 0;
  std::function<TForm*(TF_Main&)> createAbout;
  std::function<void(TF_Main&)> createTrayIcon;
  // Declared last so that it is destroyed first: a timer handle still writes to ManualTimers when
  // it goes away.
  std::unique_ptr<TF_Main> form;
};

}  // namespace koyomaru::testing
