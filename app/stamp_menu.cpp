#include "app/main_form.h"

#include "settings/settings_file.h"
#include "settings/stamp_settings.h"

namespace koyomaru {

void TF_Main::RefreshStampMenu() {
  ReadMainPatternInto(menuSettings_, menuPattern_);
  stamps_.Render(0, menuPattern_, services_.clock, services_.format, M_Main->caption);
  const int count = ReadSubCount(menuSettings_);
  for (TMenuItem* item : M_Sub) item->visible = false;
  for (int n = 1; n <= count; ++n) {
    ReadSubPatternInto(menuSettings_, n, menuPattern_);
    stamps_.Render(n, menuPattern_, services_.clock, services_.format, M_Sub[n - 1]->caption);
    M_Sub[n - 1]->visible = true;
  }
  PM_Right->ItemsChanged();
}

bool TF_Main::CopyStamp(const std::string& text) { return services_.clipboard.SetText(text); }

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

void TF_Main::M_MainClick(Component*) { CopyStamp(M_Main->caption); }

void TF_Main::CopySubStamp(int number) { CopyStamp(M_Sub[number - 1]->caption); }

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
  CopyStamp(M_Main->caption);
}

}  // namespace koyomaru
