#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menu_stamps.h"
#include "formatting/local_clock.h"
#include "formatting/pattern_formatter.h"
#include "hotkey/hotkey_press.h"
#include "hotkey/hotkey_registrar.h"
#include "hotkey/stamp_keys.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/form.h"
#include "platform/popup_menu.h"
#include "platform/timer.h"
#include "platform/user_notice.h"
#include "settings/profile_store.h"
#include "settings/settings_file.h"
#include "settings/stamp_settings.h"

namespace koyomaru {

class TF_Main;
class TF_Setup;

// What the main form is built from, with named fields; those with a default may be left out.
// The program block supplies the Win32 services; tests supply doubles.
struct MainFormServices {
  Application& application;
  ProfileStore& profiles;
  // The running executable's path: the settings file lies beside it. Asked once, by the form.
  std::function<std::filesystem::path()> executablePath;
  LocalClock& clock;
  FormatContext format;
  Clipboard& clipboard;
  TimerService& timers;
  MenuPresenter* menus = nullptr;
  // The form's window, made before anything is loaded. Empty where there is none.
  std::function<std::unique_ptr<FormView>(TF_Main& form)> createView = {};
  // Builds TrayIcon1, owned by the form, while the form loads (its icon joins the tray when
  // loading completes). Empty where there is no tray.
  std::function<void(TF_Main& form)> createTrayIcon = {};
  // The settings dialog and a new About box, each owned by the form.
  std::function<TF_Setup*(TF_Main& form)> createSetup = {};
  std::function<TForm*(TF_Main& form)> createAbout = {};
  // The global hotkey and the keyboard that pastes its stamp. Null where there are none.
  HotkeyRegistrar* hotkeys = nullptr;
  Keyboard* keyboard = nullptr;
  // Asked before the paste whether the keys would reach their window. Null: always paste.
  PasteTargetProbe* pasteTargets = nullptr;
  // Where a copy that did not reach the clipboard is told. Null where there is none.
  UserNotice* notice = nullptr;
};

constexpr std::int32_t kHoldOffTicks = 40;

// What the notice of a copy that did not reach the clipboard says.
extern const char* const kClipboardBusyNotice;
// What the notice of a paste held back from a program running as administrator says.
extern const char* const kElevatedTargetNotice;
// What the notice of a paste sent to a program whose integrity level could not be read says.
extern const char* const kUnknownTargetNotice;
// What the notice of a copy refused because the item's day could not be worked out says,
// before the reason.
extern const char* const kNoDayNotice;
constexpr unsigned kRefreshIntervalMs = 500;

// The hidden main form: the tray icon's stamp menu, the refresh timer and the shell commands.
class TF_Main : public TForm {
 public:
  // Loads the components (menu, timer, tray icon), then runs FormCreate. An error raised while
  // loading escapes to the caller; one raised by FormCreate goes to the error box.
  explicit TF_Main(MainFormServices services);
  ~TF_Main() override;

  TPopupMenu* PM_Right = nullptr;
  TMenuItem* R1 = nullptr;
  TMenuItem* M_Reg = nullptr;
  TMenuItem* H1 = nullptr;
  TMenuItem* C1 = nullptr;
  TMenuItem* N3 = nullptr;
  TMenuItem* M_About = nullptr;
  TMenuItem* N2 = nullptr;
  TMenuItem* M_Main = nullptr;
  TMenuItem* M_Sub[kMaxSubPatterns] = {};  // M_1 .. M_10
  TMenuItem* N1 = nullptr;
  TMenuItem* Close1 = nullptr;
  TTimer* Timer1 = nullptr;
  Component* TrayIcon1 = nullptr;  // set by the tray icon's creator

  TF_Setup* F_Setup = nullptr;
  TForm* F_About = nullptr;

  // The settings file the menu, the hotkey and the settings dialog all read: beside the
  // executable, worked out once.
  const std::filesystem::path& SettingsPath() const { return settingsPath_; }

  // The stamp menu.
  void RefreshStampMenu();
  // True when the text is on the clipboard. Otherwise the user hears a beep and sees a notice:
  // without one, a failed copy looks like a copy, and the next paste puts in whatever the
  // clipboard held before.
  bool CopyStamp(const std::string& text);
  // Copies the stamp of item `index` (0 the main item). An item whose day could not be worked
  // out copies nothing: the user hears a beep and sees why, as for a failed copy.
  bool CopyItem(std::size_t index);
  void Timer1Timer(Component* sender);
  void PM_RightPopup(Component* sender);
  void M_MainClick(Component* sender);
  void M_1Click(Component* sender);
  void M_2Click(Component* sender);
  void M_3Click(Component* sender);
  void M_4Click(Component* sender);
  void M_5Click(Component* sender);
  void M_6Click(Component* sender);
  void M_7Click(Component* sender);
  void M_8Click(Component* sender);
  void M_9Click(Component* sender);
  void M_10Click(Component* sender);
  void R1Click(Component* sender);
  void TrayIcon1DblClick(Component* sender);

  // The items' global keys: registered at start and after every save of the settings; a press
  // of the key registered under `id` copies, and maybe pastes, a freshly rendered stamp.
  void RegisterStampHotkey();
  void StampHotkeyPress(int id);
  // While the settings dialog shows, its hotkey fields must be able to take the registered
  // combinations, which the system would otherwise hand to this program as presses.
  void PauseStampHotkey();
  void ResumeStampHotkey();

  // The shell commands.
  void FormCreate(Component* sender);
  void M_RegClick(Component* sender);
  void M_AboutClick(Component* sender);
  void C1Click(Component* sender);
  void Close1Click(Component* sender);

  Application& App() const { return services_.application; }

 protected:
  void Notification(Component* component, Operation operation) override;

 private:
  void BuildMenu();
  // The captions and visible flags of the stamp items, drawn from stamps_.
  void ShowStamps();
  void CopySubStamp(int number);
  bool SettingsChanged() const;
  void ClearSettingsChanged();
  // Registers the keys in place of those registered, and tells the user in one box which are
  // held elsewhere.
  void RegisterOrWarn(const std::vector<StampKey>& wanted);
  const StampKey* KeyOfId(int id) const;

  MainFormServices services_;
  // Asked of the executable once; a relative holidays file is taken from its folder.
  std::filesystem::path settingsPath_;
  // What the menu's refresh reads twice a second, and the hotkey at each press.
  SettingsFile menuSettings_;
  // What the stamp items show and what their copies take: the menu's captions may carry more
  // than the stamp, so the stamp is never read back from a caption.
  MenuStamps stamps_;
  std::vector<StampKey> keys_;  // the registered keys, in item order
  // What the menu shows of each item's registered key; empty for an item without one.
  std::array<std::string, MenuStamps::kItems> keyTexts_;
  // The keys refused and named so far in this run, each named once.
  std::vector<StampKey> toldRefused_;
  ElevatedPasteGuard pasteGuard_;
};

}  // namespace koyomaru
