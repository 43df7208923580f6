#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/popup_menu.h"

namespace koyomaru {

// Shows a TMenuItem tree with TrackPopupMenu in the tray's canonical sequence: the owner window
// is brought to the foreground first and sent WM_NULL after, so that the menu closes when the
// user clicks elsewhere. Changes to the tree while the menu is open are carried into it.
class Win32MenuPresenter : public MenuPresenter {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }

  TMenuItem* Track(TMenuItem& root, int x, int y) override;
  void ItemsChanged(TMenuItem& root) override;

 private:
  struct Entry {
    TMenuItem* item;
    std::string shownText;
    bool shown;
  };
  // Fills `menu` with the visible items of `parent`; command IDs index entries_ from 1.
  void Fill(HMENU menu, TMenuItem& parent);
  void Number(TMenuItem& parent);
  bool SameShape(TMenuItem& parent) const;
  static void Clear(HMENU menu);

  HWND owner_ = nullptr;
  TMenuItem* tracking_ = nullptr;
  HMENU menu_ = nullptr;
  std::vector<Entry> entries_;
};

}  // namespace koyomaru
