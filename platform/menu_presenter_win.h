#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/exception_boundary.h"
#include "platform/popup_menu.h"
#include "platform/window_win.h"

namespace koyomaru {

// Shows a TMenuItem tree with TrackPopupMenu in the tray's canonical sequence: the owner window
// is brought to the foreground first and sent WM_NULL after, so that the menu closes when the
// user clicks elsewhere. Changes to the tree while the menu is open are carried into it. A
// chosen item acts through a message posted to a message-only window of the presenter; what it
// throws goes to the reporter.
class Win32MenuPresenter : public MenuPresenter {
 public:
  explicit Win32MenuPresenter(const ErrorReporter& report);

  void SetOwner(HWND owner) { owner_ = owner; }

  TMenuItem* Track(TMenuItem& root, int x, int y) override;
  void ItemsChanged(TMenuItem& root) override;
  void Post(std::function<void()> action) override;

 private:
  struct Entry {
    TMenuItem* item;
    std::string shownText;
    bool shown;
    bool enabled;
  };
  // Fills `menu` with the visible items of `parent`; command IDs index entries_ from 1.
  void Fill(HMENU menu, TMenuItem& parent);
  void Number(TMenuItem& parent);
  bool SameShape(TMenuItem& parent) const;
  static void Clear(HMENU menu);
  bool OnMessage(UINT message);

  HWND owner_ = nullptr;
  TMenuItem* tracking_ = nullptr;
  HMENU menu_ = nullptr;
  std::vector<Entry> entries_;
  std::deque<std::function<void()>> posted_;
  HiddenWindow poster_;
};

}  // namespace koyomaru
