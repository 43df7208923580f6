/*
 * Builds the hidden form's menu, refresh timer and tray icon, and carries out the menu's shell
 * commands. The constructor ties each clickable item to a member handler, and FormCreate then
 * makes the settings dialog, renders the stamps and registers the hotkeys, in that order. The
 * components are held as plain pointers, which Notification sets to null on removal, so handlers
 * test F_Setup before using it. Opening the settings dialog takes the hotkeys away until it
 * closes.
 */
#include "app/main_form.h"

#include <memory>

#include "dialogs/setup.h"
#include "platform/exception_boundary.h"

namespace koyomaru {

namespace {

std::unique_ptr<TMenuItem> Item(const char* name, const char* caption) {
  return std::make_unique<TMenuItem>(name, caption);
}

}  // namespace

// The members are initialized in their order of declaration in the class: menuSettings_ and
// stamps_ are built from settingsPath_, which needs services_. Moving one in the header would read
// a member not yet constructed. The parameter has been moved from, so only services_ is used.
TF_Main::TF_Main(MainFormServices services)
    : TForm(nullptr),
      services_(std::move(services)),
      settingsPath_(SettingsPathFor(services_.executablePath())),
      menuSettings_(services_.profiles, settingsPath_),
      stamps_(settingsPath_.parent_path()) {
  SetName("F_Main");
  if (services_.createView) SetView(services_.createView(*this));
  BeginLoading();
  BuildMenu();
  Timer1 = new TTimer(this, services_.timers);
  Timer1->SetName("Timer1");
  Timer1->SetInterval(kRefreshIntervalMs);
  Timer1->SetOnTimer([this](Component* sender) { Timer1Timer(sender); });
  if (services_.createTrayIcon) services_.createTrayIcon(*this);
  EndLoading();
  // Guarded and run after loading, so an error here is shown in the error box and the form still
  // stands with its menu and timer.
  RunGuarded(ErrorBoxOf(App()), [this] { FormCreate(this); });
}

TF_Main::~TF_Main() = default;

void TF_Main::BuildMenu() {
  PM_Right = new TPopupMenu(this, services_.menus);
  PM_Right->SetName("PM_Right");
  PM_Right->onPopup = [this](Component* sender) { PM_RightPopup(sender); };
  TMenuItem& root = PM_Right->Items();

  R1 = &root.Add(Item("R1", "リロード(&R)"));
  R1->onClick = [this](Component* sender) { R1Click(sender); };
  M_Reg = &root.Add(Item("M_Reg", "設定(&R)"));
  M_Reg->onClick = [this](Component* sender) { M_RegClick(sender); };
  H1 = &root.Add(Item("H1", "ヘルプ(&H)"));
  C1 = &H1->Add(Item("C1", "ヘルプ(&C)"));
  C1->shortcutText = "F1";
  C1->onClick = [this](Component* sender) { C1Click(sender); };
  N3 = &H1->Add(Item("N3", "-"));
  M_About = &H1->Add(Item("M_About", "バージョン情報(&A)"));
  M_About->onClick = [this](Component* sender) { M_AboutClick(sender); };
  N2 = &root.Add(Item("N2", "-"));
  M_Main = &root.Add(Item("M_Main", ""));
  M_Main->isDefault = true;
  M_Main->onClick = [this](Component* sender) { M_MainClick(sender); };
  using Handler = void (TF_Main::*)(Component*);
  static constexpr Handler kSubHandlers[kMaxSubPatterns] = {
      &TF_Main::M_1Click, &TF_Main::M_2Click, &TF_Main::M_3Click, &TF_Main::M_4Click,
      &TF_Main::M_5Click, &TF_Main::M_6Click, &TF_Main::M_7Click, &TF_Main::M_8Click,
      &TF_Main::M_9Click, &TF_Main::M_10Click};
  // Names count from 1 and the array from 0: i = 0 makes "M_1" with M_1Click, and i = 9 makes
  // "M_10" with M_10Click. The handler is captured by value, as i changes with each turn.
  for (int i = 0; i < kMaxSubPatterns; ++i) {
    M_Sub[i] = &root.Add(Item(("M_" + std::to_string(i + 1)).c_str(), ""));
    M_Sub[i]->onClick = [this, handler = kSubHandlers[i]](Component* sender) {
      (this->*handler)(sender);
    };
  }
  N1 = &root.Add(Item("N1", "-"));
  Close1 = &root.Add(Item("Close1", "閉じる(&E)"));
  Close1->onClick = [this](Component* sender) { Close1Click(sender); };
  ShowStamps();
}

void TF_Main::FormCreate(Component*) {
  if (services_.createSetup) F_Setup = services_.createSetup(*this);
  RefreshStampMenu();
  RegisterStampHotkey();
}

void TF_Main::M_RegClick(Component*) {
  if (F_Setup == nullptr) return;
  // A second request while the dialog shows is the dialog's to refuse; the first showing
  // owns the hotkey's pause.
  if (F_Setup->Showing()) {
    F_Setup->ShowModal();
    return;
  }
  PauseStampHotkey();
  // OK reads the keys anew from the settings file. Any other result registers the keys still
  // listed in keys_, which the pause leaves untouched.
  if (F_Setup->ShowModal() == kModalResultOk) {
    RegisterStampHotkey();
  } else {
    ResumeStampHotkey();
  }
}

void TF_Main::M_AboutClick(Component*) {
  if (!services_.createAbout) return;
  F_About = services_.createAbout(*this);
  if (F_About != nullptr) F_About->ShowModal();
}

void TF_Main::C1Click(Component*) { App().HelpCommand(kHelpFinder, 0); }

void TF_Main::Close1Click(Component*) {
  // Closing the main form ends the program once the waiting messages are handled; the
  // settings dialog goes by a posted message before that, cancelling a showing first.
  App().Terminate();
  if (F_Setup != nullptr) F_Setup->Release();
}

// The dialog's Button1.Tag serves as the flag: nonzero means changed. Without a dialog nothing
// counts as changed.
bool TF_Main::SettingsChanged() const { return F_Setup != nullptr && F_Setup->Button1.Tag != 0; }

void TF_Main::ClearSettingsChanged() {
  if (F_Setup != nullptr) F_Setup->Button1.Tag = 0;
}

// The pointers are only compared here, not followed. The base class is told first, whatever the
// operation.
void TF_Main::Notification(Component* component, Operation operation) {
  TForm::Notification(component, operation);
  if (operation != Operation::kRemove) return;
  if (component == F_Setup) F_Setup = nullptr;
  if (component == F_About) F_About = nullptr;
  if (component == TrayIcon1) TrayIcon1 = nullptr;
  if (component == Timer1) Timer1 = nullptr;
  if (component == PM_Right) PM_Right = nullptr;
}

}  // namespace koyomaru
