/*
 * Keeps a tree of menu items and takes a popup from its opening hook through tracking to a posted
 * click.
 */
#include "platform/popup_menu.h"

namespace koyomaru {

TMenuItem::TMenuItem(std::string itemName, std::string itemCaption)
    : name(std::move(itemName)), caption(std::move(itemCaption)) {}

TMenuItem& TMenuItem::Add(std::unique_ptr<TMenuItem> item) {
  items_.push_back(std::move(item));
  return *items_.back();
}

// Searches depth first, this item included; of duplicate names the first one met wins.
TMenuItem* TMenuItem::Find(const std::string& itemName) {
  if (name == itemName) return this;
  for (auto& item : items_) {
    if (TMenuItem* found = item->Find(itemName)) return found;
  }
  return nullptr;
}

TPopupMenu::TPopupMenu(Component* owner, MenuPresenter* presenter)
    : Component(owner), presenter_(presenter) {}

bool TPopupMenu::Popup(int x, int y) {
  // Runs before Track, so the handler can still adjust the items about to be shown.
  if (onPopup) onPopup(this);
  if (presenter_ == nullptr) return false;
  TMenuItem* chosen = presenter_->Track(root_, x, y);
  if (chosen == nullptr) return false;
  // The menu may be gone when the click runs, so the weak pointer is tested before `chosen` or
  // `this` is used.
  presenter_->Post([this, alive = std::weak_ptr<char>(alive_), chosen] {
    if (!alive.expired() && chosen->onClick) chosen->onClick(this);
  });
  return true;
}

void TPopupMenu::ItemsChanged() {
  if (presenter_ != nullptr) presenter_->ItemsChanged(root_);
}

}  // namespace koyomaru
