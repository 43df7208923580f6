/*
 * Mirrors a tree of menu items into a native popup menu, shows it and turns the chosen command ID
 * back into an item. Track numbers the tree into entries_ and fills the menu from it. While the
 * menu is open, ItemsChanged compares those entries with the live items, then either patches the
 * native menu or rebuilds it. Actions queued by Post run later, one per message, when the
 * message-only window handles them.
 */
#include "platform/menu_presenter_win.h"

#include <memory>
#include <string_view>

#include "base/errors.h"
#include "base/wide_text_win.h"
#include "base/win_handles.h"

namespace koyomaru {

namespace {

// Carries no data: the action it stands for waits in posted_.
constexpr UINT kRunPosted = WM_APP + 2;

// The tab makes the menu draw the shortcut in a column of its own: "Copy" with "Ctrl+C" gives
// "Copy\tCtrl+C".
std::string ShownText(const TMenuItem& item) {
  if (item.shortcutText.empty()) return item.caption;
  return item.caption + "\t" + item.shortcutText;
}

// Resets the presenter's view of the open menu when Track returns, however it returns.
struct TrackingReset {
  TMenuItem*& tracking;
  HMENU& menu;
  ~TrackingReset() {
    tracking = nullptr;
    menu = nullptr;
  }
};

// The menu on screen draws its items only when asked: have every open popup menu window of
// this thread (class #32768) paint itself again.
void RepaintOpenMenus() {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) -> BOOL {
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (IsWindowVisible(window) && std::wstring_view(className) == L"#32768") {
          InvalidateRect(window, nullptr, TRUE);
        }
        return TRUE;
      },
      0);
}

// Setting a menu item's state replaces it whole, so the default mark is worked out together with
// the disabled one; otherwise disabling a default item would drop its mark.
UINT StateOf(const TMenuItem& item) {
  UINT state = item.isDefault ? MFS_DEFAULT : 0;
  if (!item.enabled) state |= MFS_DISABLED;
  return state;
}

}  // namespace

Win32MenuPresenter::Win32MenuPresenter(const ErrorReporter& report)
    : poster_(
          L"", HWND_MESSAGE,
          [this](UINT message, WPARAM, LPARAM, LRESULT&) { return OnMessage(message); }, report) {}

void Win32MenuPresenter::Post(std::function<void()> action) {
  posted_.push_back(std::move(action));
  if (!PostMessageW(poster_.Handle(), kRunPosted, 0, 0)) {
    // Without its message the action must leave the queue, or a later message would run it in
    // place of its own.
    posted_.pop_back();
    throw EOutOfMemory("メッセージを送れません");
  }
}

bool Win32MenuPresenter::OnMessage(UINT message) {
  if (message != kRunPosted) return false;
  if (posted_.empty()) return true;
  // Taken off first: the action may post again, or run a modal loop that handles the next one.
  std::function<void()> action = std::move(posted_.front());
  posted_.pop_front();
  action();
  return true;
}

// Depth first, a parent before its children: A with a child B, followed by C, take slots 0, 1 and
// 2, hence command IDs 1, 2 and 3. Hidden items take slots too, so showing or hiding one shifts no
// other ID.
void Win32MenuPresenter::Number(TMenuItem& parent) {
  for (auto& item : parent.Items()) {
    entries_.push_back({item.get(), {}, false, true});
    Number(*item);
  }
}

void Win32MenuPresenter::Fill(HMENU menu, TMenuItem& parent) {
  for (auto& child : parent.Items()) {
    TMenuItem& item = *child;
    UINT id = 0;
    // Needs Number to have run over this item: ID 0 means no slot and has no entry.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].item == &item) id = static_cast<UINT>(i + 1);
    }
    Entry& entry = entries_[id - 1];
    // Recorded before hidden items are skipped, so that SameShape can tell when one has become
    // visible.
    entry.shown = item.visible;
    entry.shownText = ShownText(item);
    entry.enabled = item.enabled;
    if (!item.visible) continue;
    // The menu keeps a copy of the text, so the converted text need last only for the call.
    std::wstring text;
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE;
    info.wID = id;
    if (item.IsSeparator()) {
      info.fType = MFT_SEPARATOR;
    } else {
      info.fMask |= MIIM_STRING;
      info.fType = MFT_STRING;
      text = WideFromCp932(entry.shownText);
      info.dwTypeData = text.data();
      info.fState = StateOf(item);
      if (!item.Items().empty()) {
        // Once attached, the submenu is destroyed along with its parent menu, so its handle is not
        // kept.
        info.fMask |= MIIM_SUBMENU;
        info.hSubMenu = CreatePopupMenu();
        Fill(info.hSubMenu, item);
      }
    }
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
  }
}

// Text and enabled state can be patched in place. A change of visibility, or a caption turning to
// or from "-", adds, removes or retypes a native item and calls for a refill.
bool Win32MenuPresenter::SameShape(TMenuItem& parent) const {
  for (const Entry& entry : entries_) {
    if (entry.shown != entry.item->visible) return false;
    if (entry.item->visible && entry.item->IsSeparator() != (entry.shownText == "-")) return false;
  }
  (void)parent;
  return true;
}

// Deletes at position 0 because the remaining items move up each time; DeleteMenu also destroys an
// item's submenu, which RemoveMenu would leave behind.
void Win32MenuPresenter::Clear(HMENU menu) {
  while (GetMenuItemCount(menu) > 0) DeleteMenu(menu, 0, MF_BYPOSITION);
}

TMenuItem* Win32MenuPresenter::Track(TMenuItem& root, int x, int y) {
  UniqueMenu menu(CreatePopupMenu());
  if (!menu) throw EOutOfMemory("メニューを作成できません");
  entries_.clear();
  Number(root);
  Fill(menu.get(), root);
  tracking_ = &root;
  menu_ = menu.get();
  // Declared after `menu` and so destroyed before it: menu_ is null again by the time the handle
  // is destroyed.
  TrackingReset reset{tracking_, menu_};

  // TPM_RETURNCMD makes the call return the chosen ID instead of sending the owner a command
  // message.
  UINT flags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;
  flags |= GetSystemMetrics(SM_MENUDROPALIGNMENT) != 0 ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
  SetForegroundWindow(owner_);
  const UINT chosen =
      static_cast<UINT>(TrackPopupMenu(menu.get(), flags, x, y, 0, owner_, nullptr));
  PostMessageW(owner_, WM_NULL, 0, 0);
  // 0 means that the menu was dismissed or could not be shown; ID 3 picks entries_[2].
  if (chosen == 0 || chosen > entries_.size()) return nullptr;
  return entries_[chosen - 1].item;
}

void Win32MenuPresenter::ItemsChanged(TMenuItem& root) {
  // A tree that is not on screen needs no work here, as the next Track reads its items afresh.
  if (tracking_ != &root || menu_ == nullptr) return;
  if (!SameShape(root)) {
    Clear(menu_);
    Fill(menu_, root);
    RepaintOpenMenus();
    return;
  }
  bool changed = false;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (!entry.item->visible) continue;
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    std::wstring wide;
    std::string text = ShownText(*entry.item);
    if (text != entry.shownText) {
      entry.shownText = std::move(text);
      wide = WideFromCp932(entry.shownText);
      info.fMask |= MIIM_STRING;
      info.dwTypeData = wide.data();
    }
    // Set only when it changed: setting the state also clears the highlight of the item the
    // pointer rests on.
    if (entry.item->enabled != entry.enabled) {
      entry.enabled = entry.item->enabled;
      info.fMask |= MIIM_STATE;
      info.fState = StateOf(*entry.item);
    }
    if (info.fMask == 0) continue;
    // FALSE looks the item up by command ID, which also reaches into submenus, so the top menu's
    // handle serves for nested items.
    SetMenuItemInfoW(menu_, static_cast<UINT>(i + 1), FALSE, &info);
    changed = true;
  }
  if (changed) RepaintOpenMenus();
}

}  // namespace koyomaru
