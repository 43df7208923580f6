/*
 * Runs the settings dialog TF_Setup against in-memory doubles, so a test can call its handlers
 * directly and then read what was stored and shown. A test typically fills store and runKey, calls
 * Show with a function that plays the user, and checks the recorded results afterwards. The form's
 * services are lambdas over the fixture's members, so changing ini, exe or now alters what the
 * form gets at its next call.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/system_locale.h"
#include "dialogs/pattern_preview.h"
#include "dialogs/setup.h"
#include "formatting/calendar_service.h"
#include "formatting/format_settings.h"
#include "startup/startup_entry.h"
#include "tests/dialogs/doubles.h"
#include "tests/hotkey/fake_run_key.h"

namespace koyomaru::setup_testing {

using dialogs_testing::Box;
using dialogs_testing::MemoryProfileStore;
using dialogs_testing::RecordingApplication;
using dialogs_testing::RecordingView;
using dialogs_testing::Write;
using Items = std::vector<std::string>;

constexpr const char* kExe = "C:\\Tools\\koyomaru.exe";
constexpr const char* kIni = "C:\\Tools\\koyomaru.ini";
constexpr unsigned kWarning = 48;

// The settings dialog without its window: the file in memory, the Run value in a double.
class SetupTest : public ::testing::Test {
 protected:
  SetupTest() {
    japanese.leadBytes = Cp932LeadBytes();
    japanese.primaryLanguage = kLangJapanese;
    form = std::make_unique<TF_Setup>(
        nullptr,
        SetupServices{.application = app,
                      .profiles = store,
                      .settingsPath = [this] { return std::filesystem::path(ini); },
                      .checkPattern =
                          [this](std::string_view pattern, Moment moment, const StampStyle& style) {
                            styles.push_back(style);
                            return checks.Check(pattern, moment, style,
                                                FormatContext{settings, japanese, calendar});
                          },
                      .startup = &startup,
                      .now = [this] { return now; }});
    auto view = std::make_unique<RecordingView>(viewLog);
    // The form takes ownership of the view, so the raw pointer is taken before the move. Show
    // keeps using this pointer even after a test installs another view, so such a test must call
    // ShowModal itself.
    view_ = view.get();
    form->SetView(std::move(view));
  }

  // Shows the dialog as the stamp menu does; `user` acts while it shows. Returns the result.
  int Show(std::function<void()> user = {}) {
    // Clearing here makes viewLog cover the latest showing alone.
    viewLog.clear();
    view_->whileShown = std::move(user);
    return form->ShowModal();
  }
  // Entries of today with these patterns.
  void FillList(const Items& patterns) {
    // Bypasses the Add handler, so neither the limit of ten nor the check for empty text applies.
    form->ListBox1.Items.clear();
    for (const std::string& pattern : patterns) form->ListBox1.Items.push_back({pattern});
    form->ListBox1.ItemIndex = -1;
  }
  // The user chooses entry `index` of the list.
  void SelectEntry(int index) {
    form->ListBox1.ItemIndex = index;
    // Setting ItemIndex in code does not run the click handler, so it is called here.
    form->ListBox1Click(form.get());
  }
  Items ListPatterns() const {
    Items patterns;
    for (const StampItem& item : form->ListBox1.Items) patterns.push_back(item.pattern);
    return patterns;
  }

  RecordingApplication app;
  MemoryProfileStore store;
  FormatSettings settings;
  SystemLocale japanese;
  FailingCalendarService calendar;
  KeptPatternChecks checks;        // as the program checks the boxes
  std::vector<StampStyle> styles;  // each check's, in order
  Moment now = EncodeMoment(ClockReading{{1998, 7, 15}, {21, 5, 3, 0}});
  std::string exe = kExe;
  std::string ini = kIni;
  FakeRunKey runKey;
  StartupEntry startup{runKey, [this] { return std::filesystem::path(exe); }};
  std::vector<std::string> viewLog;
  // Declared after the members it refers to, so it is destroyed before them.
  std::unique_ptr<TF_Setup> form;

 private:
  RecordingView* view_ = nullptr;
};

}  // namespace koyomaru::setup_testing
