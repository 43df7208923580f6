// koyomaru.exe: the tray date-stamp program.
#include <windows.h>

#include <memory>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "app/tray_icon_loader_win.h"
#include "base/errors.h"
#include "base/system_locale.h"
#include "base/wide_text_win.h"
#include "base/win_handles.h"
#include "dialogs/about_win.h"
#include "dialogs/pattern_preview.h"
#include "dialogs/setup_win.h"
#include "formatting/format_settings.h"
#include "formatting/local_clock.h"
#include "formatting/locale/locale_calendar_service.h"
#include "formatting/locale/locale_load.h"
#include "formatting/locale/locale_win.h"
#include "formatting/pattern_check.h"
#include "hotkey/hotkey_registrar_win.h"
#include "hotkey/keyboard_win.h"
#include "hotkey/paste_target_win.h"
#include "platform/application_win.h"
#include "platform/clipboard_win.h"
#include "platform/error_text.h"
#include "platform/form_view_win.h"
#include "platform/menu_presenter_win.h"
#include "platform/timer_win.h"
#include "settings/ini_profile_store.h"
#include "settings/module_path.h"
#include "settings/settings_file.h"
#include "startup/path_forms_win.h"
#include "startup/run_key_win.h"
#include "startup/startup_entry.h"
#include "trayicon/tray_icon.h"
#include "trayicon/tray_notice_win.h"
#include "trayicon/tray_platform_win.h"

namespace koyomaru {
namespace {

constexpr char kTitle[] = "KSW-暦丸くん(爆)";
constexpr char kHelpFile[] = "KOYOMARU.hlp";

// The services are locals of this function, and the form is built over references and pointers to
// them, so they must stay alive until F_Main is gone. Locals are destroyed in reverse order of
// declaration, which is why a service that uses another is declared after it. Run holds the thread
// until the message loop ends.
int RunProgram(HINSTANCE instance) {
  // First in, last out: every window and dialog lives inside the apartment. The About box's
  // links go through COM monikers, and Windows refuses COM calls on a thread that has not joined
  // an apartment; the shell's extensions want one too.
  const ComApartment apartment;

  // The locale comes first: every stamp is rendered with it.
  FormatSettings formatSettings;
  SystemLocale systemLocale;
  Win32LocaleSource localeSource;
  LoadLocale(localeSource, formatSettings, systemLocale);
  LocaleCalendarService calendar(localeSource);

  Win32Application application;
  application.SetSystemLocale(systemLocale);
  // The handler ignores its string, so whichever setting is reported, the locale is refreshed. The
  // three locals it captures are declared before application and so outlive it.
  application.SetOnSettingChange(
      [&](const std::string&) { RefreshLocale(localeSource, formatSettings, systemLocale); });
  // Off the taskbar and out of the task switcher.
  HWND appWindow = application.Handle();
  // The new bit is ORed into the style read back from the window, so the extended style bits
  // already set survive.
  SetWindowLongW(appWindow, GWL_EXSTYLE, GetWindowLongW(appWindow, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
  application.SetTitle(kTitle);
  application.SetHelpFile(kHelpFile);
  application.SetExecutablePath(ExecutablePath());

  const ErrorReporter errorBox = ErrorBoxOf(application);
  Win32TrayPlatform tray(errorBox, application.Loop());

  IniProfileStore profiles;
  SystemLocalClock clock;
  Win32Clipboard clipboard(appWindow);
  Win32TimerService timers(errorBox);
  Win32MenuPresenter menus(errorBox);
  Win32HotkeyRegistrar hotkeys(appWindow);
  Win32Keyboard keyboard;
  Win32PasteTargetProbe pasteTargets;
  Win32RunKey runKey;
  Win32PathForms pathForms;
  StartupEntry startup(runKey, &ExecutablePath, &pathForms);
  // Declared empty ahead of the lambdas that capture it by reference: they see the form once it is
  // assigned below, and test for null until then.
  std::unique_ptr<TF_Main> F_Main;
  // Looks the icon up at each call instead of keeping a pointer, because the form sets TrayIcon1
  // to null when the icon is removed. The cast also gives null for a component of another type.
  TrayNoticeWin notice([&F_Main]() -> TTrayIcon* {
    return F_Main ? dynamic_cast<TTrayIcon*>(F_Main->TrayIcon1) : nullptr;
  });
  // Another copy that cannot register its hotkey asks this one whether it holds it.
  application.SetOnMessage(Win32HotkeyRegistrar::QueryMessage(),
                           [&hotkeys](WPARAM modifiers, LPARAM virtualKey) {
                             return hotkeys.Holds(modifiers, virtualKey);
                           });
  // Designated initializers must follow the order of the fields in MainFormServices, so a field
  // added there takes the same place here.
  MainFormServices services{
      .application = application,
      .profiles = profiles,
      .executablePath = &ExecutablePath,
      .clock = clock,
      .format =
          FormatContext{.settings = formatSettings, .system = systemLocale, .calendar = calendar},
      .clipboard = clipboard,
      .timers = timers,
      .menus = &menus,
      .createView =
          [&](TF_Main& form) {
            // Runs inside the form's constructor, before its menu exists and while F_Main is still
            // null, so it works on `form`. The handle is passed on before ownership of the view
            // goes to the form.
            auto view =
                std::make_unique<Win32FormView>(form, application.Loop(), appWindow, errorBox);
            menus.SetOwner(view->Handle());
            application.SetMainFormWindow(view->Handle());
            return view;
          },
      .createTrayIcon = [instance](TF_Main& form) { LoadTrayIcon1(form, instance, kTitle); },
      .createSetup =
          [&](TF_Main& form) {
            const FormatContext format{
                .settings = formatSettings, .system = systemLocale, .calendar = calendar};
            // Copies of the checker share this one object, which lives until the last copy goes.
            // `format` is captured by value because the local ends with this call.
            auto kept = std::make_shared<KeptPatternChecks>();
            PatternChecker check = [format, kept](std::string_view pattern, Moment moment,
                                                  const StampStyle& style) {
              return kept->Check(pattern, moment, style, format);
            };
            return CreateSetupDialog(
                &form,
                SetupServices{.application = application,
                              .profiles = profiles,
                              .settingsPath = [&form] { return form.SettingsPath(); },
                              .checkPattern = std::move(check),
                              .startup = &startup,
                              .now = [&clock] { return CurrentMoment(clock); }},
                application.Loop(), appWindow);
          },
      .createAbout = [&](TF_Main& form) -> TForm* {
        return CreateAboutBox(&form, application, application.Loop(), appWindow);
      },
      .hotkeys = &hotkeys,
      .keyboard = &keyboard,
      .pasteTargets = &pasteTargets,
      .notice = &notice,
  };

  // Set before the form is built, since its constructor already registers the hotkeys. F_Main is
  // assigned only when that constructor has returned, so a press handled earlier is dropped.
  application.SetOnHotkey([&F_Main](int id) {
    if (F_Main) F_Main->StampHotkeyPress(id);
  });
  F_Main = std::make_unique<TF_Main>(std::move(services));
  ShowWindow(appWindow, SW_HIDE);
  application.Run();
  // The main form takes its tray icon, timer and dialogs with it.
  application.SetOnHotkey(nullptr);
  // This handler captured hotkeys, which is declared after application and so destroyed before it;
  // application must not be left holding the reference.
  application.SetOnMessage(0, nullptr);
  // An explicit reset is needed: `notice` is declared after F_Main, so at the end of the scope it
  // would be destroyed first, while the form still held a pointer to it.
  F_Main.reset();
  return 0;
}

// Runs after RunProgram's locals have been unwound, so the box has no owner window and the locale
// is loaded afresh. The text and caption are converted from code page 932 for the wide call.
void ShowLastChance(const char* className, const char* message) {
  // The program's own locale may never have been loaded, or be gone with the failed start.
  Win32LocaleSource localeSource;
  SystemLocale system;
  LoadSystemLocale(localeSource, system);
  MessageBoxW(nullptr, WideFromCp932(LastChanceText(className, message, system)).c_str(),
              WideFromCp932(kLastChanceCaption).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace
}  // namespace koyomaru

// The exit code is 0 after a normal run and 1 after a caught exception. A koyomaru::Exception is
// shown under the class name it reports, other standard exceptions under the fixed name
// "Exception".
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  try {
    return koyomaru::RunProgram(instance);
  } catch (const koyomaru::Exception& error) {
    koyomaru::ShowLastChance(error.ClassName(), error.what());
  } catch (const std::exception& error) {
    koyomaru::ShowLastChance("Exception", error.what());
  }
  return 1;
}
