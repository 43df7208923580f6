#include <algorithm>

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

namespace {

// The main item's key is the one hotkey the program always had, and keeps its words.
std::string KeyName(const StampKey& key) {
  const std::string combination = "ホットキー " + FormatKeyCombination(key.combination);
  if (key.item == 0) return combination;
  return "サブ形式 " + std::to_string(key.item) + " の" + combination;
}

}  // namespace

void TF_Main::RegisterStampHotkey() {
  if (services_.hotkeys == nullptr) return;
  // What the file asks for and cannot be done the dialog refuses and koyomaru-stamp --check
  // names: a key written so by hand is passed over without a word.
  RegisterOrWarn(
      DecideStampKeys(ReadStampSettings(menuSettings_), ReadHotkeySettings(menuSettings_)).keys);
}

void TF_Main::RegisterOrWarn(const std::vector<StampKey>& wanted) {
  services_.hotkeys->UnregisterAll();
  keys_.clear();
  for (std::string& text : keyTexts_) text.clear();
  std::string refused;
  for (const StampKey& key : wanted) {
    if (services_.hotkeys->Register(key.Id(), key.combination)) {
      keys_.push_back(key);
      if (key.own) keyTexts_[key.item] = FormatKeyCombination(key.combination);
      continue;
    }
    // Named once a run: the same key refused again after a save or a Cancel is known already.
    if (std::find(toldRefused_.begin(), toldRefused_.end(), key) != toldRefused_.end()) continue;
    toldRefused_.push_back(key);
    // Who holds it says what to do: close the other copy, choose a combination Windows leaves
    // free, or look for the other program.
    const std::string holder = services_.hotkeys->HeldByAnotherCopy(key.combination)
                                   ? "もう一つ起動している暦丸くんが使っている"
                               : (key.combination.modifiers & kModWin) != 0
                                   ? " Windows が予約している"
                                   : "他のプログラムが使っている";
    if (!refused.empty()) refused += "\n";
    refused += KeyName(key) + " は" + holder + "ため登録できません。";
  }
  ShowStamps();
  if (PM_Right != nullptr) PM_Right->ItemsChanged();
  // One box for all the keys refused, and the others work.
  if (!refused.empty()) App().MessageBox(refused, "エラー", kMbOk | kMbIconWarning);
}

void TF_Main::PauseStampHotkey() {
  if (services_.hotkeys != nullptr) services_.hotkeys->UnregisterAll();
}

void TF_Main::ResumeStampHotkey() {
  if (services_.hotkeys == nullptr) return;
  // Another program may have taken a combination while the dialog showed.
  const std::vector<StampKey> held = keys_;
  RegisterOrWarn(held);
}

const StampKey* TF_Main::KeyOfId(int id) const {
  const auto key =
      std::find_if(keys_.begin(), keys_.end(), [id](const StampKey& k) { return k.Id() == id; });
  return key == keys_.end() ? nullptr : &*key;
}

void TF_Main::StampHotkeyPress(int id) {
  const StampKey* key = KeyOfId(id);
  if (key == nullptr) return;
  RefreshStampMenu();
  const HotkeySettings hotkey = ReadHotkeySettings(menuSettings_);
  // The file as it is now names the item, as the one hotkey always read its Stamp at the press;
  // a combination the file no longer gives copies the item it was registered for.
  std::size_t item = key->item;
  for (const StampKey& now : DecideStampKeys(ReadStampSettings(menuSettings_), hotkey).keys) {
    if (now.combination == key->combination) item = now.item;
  }
  // An item the menu no longer shows gives the main stamp: a press always gives a stamp.
  if (item > static_cast<std::size_t>(stamps_.ShownSubStamps())) item = 0;
  const bool copied = CopyItem(item);
  // Without the stamp on the clipboard, Ctrl+V would paste whatever was there before, which may
  // be anything (a password): nothing is typed then.
  if (!hotkey.paste || !copied || services_.keyboard == nullptr) return;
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
  PasteWhenReleased(*services_.keyboard, key->combination.modifiers);
}

}  // namespace koyomaru
