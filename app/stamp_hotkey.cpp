#include "app/main_form.h"
#include "hotkey/hotkey_press.h"
#include "hotkey/key_combination.h"
#include "settings/hotkey_settings.h"
#include "settings/settings_file.h"

namespace koyomaru {

const char* const kElevatedTargetNotice =
    "管理者として実行中のプログラムには貼り付けられません。スタンプはクリップボードにあるので、"
    "Ctrl+V で貼り付けてください。";

const char* const kUnknownTargetNotice =
    "別のユーザーのプログラムには貼り付けが届かないことがあります。届かないときは、スタンプは"
    "クリップボードにあるので Ctrl+V で貼り付けてください。";

void TF_Main::RegisterStampHotkey() {
  if (services_.hotkeys == nullptr) return;
  services_.hotkeys->Unregister();
  hotkey_.reset();
  const HotkeySettings stored = ReadHotkeySettings(menuSettings_);
  // No hotkey, or a text that names none: the dialog refuses such a text, so one that got
  // into the file by hand is passed over without a word.
  const std::optional<KeyCombination> combination = ParseKeyCombination(stored.key).combination;
  if (stored.key.empty() || !combination) return;
  RegisterOrWarn(*combination);
}

void TF_Main::RegisterOrWarn(const KeyCombination& combination) {
  if (!services_.hotkeys->Register(combination)) {
    // Who holds it says what to do: close the other copy, choose a combination Windows leaves
    // free, or look for the other program.
    const std::string holder = services_.hotkeys->HeldByAnotherCopy(combination)
                                   ? "もう一つ起動している暦丸くんが使っている"
                               : (combination.modifiers & kModWin) != 0
                                   ? " Windows が予約している"
                                   : "他のプログラムが使っている";
    App().MessageBox(
        "ホットキー " + FormatKeyCombination(combination) + " は" + holder + "ため登録できません。",
        "エラー", kMbOk | kMbIconWarning);
    return;
  }
  hotkey_ = combination;
}

void TF_Main::PauseStampHotkey() {
  if (services_.hotkeys != nullptr && hotkey_) services_.hotkeys->Unregister();
}

void TF_Main::ResumeStampHotkey() {
  if (services_.hotkeys == nullptr || !hotkey_) return;
  const KeyCombination combination = *hotkey_;
  hotkey_.reset();
  // Another program may have taken the combination while the dialog showed.
  RegisterOrWarn(combination);
}

void TF_Main::StampHotkeyPress() {
  RefreshStampMenu();
  const HotkeyPress press =
      DecideHotkeyPress(ReadHotkeySettings(menuSettings_), stamps_.ShownSubStamps());
  const bool copied = CopyItem(static_cast<std::size_t>(press.stamp));
  // Without the stamp on the clipboard, Ctrl+V would paste whatever was there before, which may
  // be anything (a password): nothing is typed then.
  if (!press.paste || !copied || services_.keyboard == nullptr) return;
  if (services_.pasteTargets != nullptr) {
    const PasteVerdict verdict = pasteGuard_.Check(*services_.pasteTargets);
    if (verdict.notice != PasteNotice::kNone && services_.notice != nullptr) {
      const bool heldBack = verdict.notice == PasteNotice::kHeldBack;
      // The balloon is silent: a press that types nothing sounds as a failed copy does.
      if (heldBack) services_.notice->Beep();
      services_.notice->Show(App().Title(),
                             heldBack ? kElevatedTargetNotice : kUnknownTargetNotice);
    }
    if (!verdict.send) return;
  }
  PasteWhenReleased(*services_.keyboard, hotkey_ ? hotkey_->modifiers : 0);
}

}  // namespace koyomaru
