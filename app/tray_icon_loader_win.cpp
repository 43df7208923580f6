/*
 * Creates the form's tray icon and gives it its picture, menus and tip before showing it; the
 * double click is wired last.
 */
#include "app/tray_icon_loader_win.h"

#include "app/main_form.h"
#include "resources/resource_ids.h"
#include "trayicon/icon_win.h"
#include "trayicon/tray_icon.h"

namespace koyomaru {

void LoadTrayIcon1(TF_Main& form, HINSTANCE instance, const char* tipHelp) {
  auto* icon = new TTrayIcon(&form);
  icon->SetName("TrayIcon1");
  form.TrayIcon1 = icon;
  icon->Icon()->SetImage(LoadSmallIconResource(instance, L"" KOYOMARU_RES_TRAYICON));
  icon->SetLBPopupMenu(form.PM_Right);
  icon->SetRBPopupMenu(form.PM_Right);
  icon->SetTipHelp(tipHelp);
  icon->SetVisible(true);
  // The handler holds the form by reference, so the form must outlive it.
  icon->onDblClick = [&form](Component* sender) { form.TrayIcon1DblClick(sender); };
}

}  // namespace koyomaru
