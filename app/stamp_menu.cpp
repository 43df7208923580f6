#include "app/main_form.h"

#include <cstddef>

namespace koyomaru {

const char* const kClipboardBusyNotice =
    "クリップボードを他のプログラムが使用中のため、コピーできませんでした。";
const char* const kNoDayNotice = "日付を求められないため、コピーしませんでした。";

void TF_Main::RefreshStampMenu() {
  try {
    stamps_.Refresh(menuSettings_, services_.clock, services_.format);
  } catch (...) {
    // What the menu shows stays what a copy takes, also after a refresh that failed halfway.
    ShowStamps();
    throw;
  }
  ShowStamps();
  PM_Right->ItemsChanged();
}

void TF_Main::ShowStamps() {
  // Assigned into the captions' kept room: once warm, showing allocates nothing. The day's name
  // and the item's key go where a shortcut would, right-aligned after a tab, so the caption is
  // the stamp alone and its "&" and "-" read as they do for today's items.
  const auto show = [](TMenuItem& item, const RenderedStamp& data, const std::string& key) {
    item.caption = data.Caption();
    item.shortcutText = data.dayName;
    if (!key.empty()) {
      if (!item.shortcutText.empty()) item.shortcutText += "  ";
      item.shortcutText += key;
    }
    item.enabled = data.Copyable();
    item.visible = data.shown;
  };
  show(*M_Main, stamps_.Item(0), keyTexts_[0]);
  for (std::size_t n = 1; n < MenuStamps::kItems; ++n) {
    show(*M_Sub[n - 1], stamps_.Item(n), keyTexts_[n]);
  }
}

bool TF_Main::CopyStamp(const std::string& text) {
  if (services_.clipboard.SetText(text)) return true;
  if (services_.notice != nullptr) {
    services_.notice->Beep();
    services_.notice->Show(App().Title(), kClipboardBusyNotice);
  }
  return false;
}

bool TF_Main::CopyItem(std::size_t index) {
  const RenderedStamp& item = stamps_.Item(index);
  if (item.Copyable()) return CopyStamp(item.stamp);
  // The clipboard keeps what it held: without a word, the next paste would put that in as if
  // it were the stamp.
  if (services_.notice != nullptr) {
    services_.notice->Beep();
    services_.notice->Show(App().Title(), std::string(kNoDayNotice) + item.error);
  }
  return false;
}

void TF_Main::Timer1Timer(Component*) {
  if (Timer1->Tag == 0) {
    RefreshStampMenu();
    return;
  }
  --Timer1->Tag;
  if (SettingsChanged()) {
    RefreshStampMenu();
    ClearSettingsChanged();
  }
}

void TF_Main::PM_RightPopup(Component*) { Timer1->Tag = kHoldOffTicks; }

void TF_Main::M_MainClick(Component*) { CopyItem(0); }

void TF_Main::CopySubStamp(int number) { CopyItem(static_cast<std::size_t>(number)); }

void TF_Main::M_1Click(Component*) { CopySubStamp(1); }
void TF_Main::M_2Click(Component*) { CopySubStamp(2); }
void TF_Main::M_3Click(Component*) { CopySubStamp(3); }
void TF_Main::M_4Click(Component*) { CopySubStamp(4); }
void TF_Main::M_5Click(Component*) { CopySubStamp(5); }
void TF_Main::M_6Click(Component*) { CopySubStamp(6); }
void TF_Main::M_7Click(Component*) { CopySubStamp(7); }
void TF_Main::M_8Click(Component*) { CopySubStamp(8); }
void TF_Main::M_9Click(Component*) { CopySubStamp(9); }
void TF_Main::M_10Click(Component*) { CopySubStamp(10); }

void TF_Main::R1Click(Component*) { RefreshStampMenu(); }

void TF_Main::TrayIcon1DblClick(Component*) {
  RefreshStampMenu();
  CopyItem(0);
}

}  // namespace koyomaru
