#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

namespace koyomaru {

using NotifyEvent = std::function<void(Component* sender)>;

// One entry of a menu. A caption of "-" is a separator line; "&" marks the access key.
class TMenuItem {
 public:
  explicit TMenuItem(std::string name = {}, std::string caption = {});

  std::string name;
  std::string caption;
  bool visible = true;
  bool enabled = true;       // false: shown grayed, and cannot be chosen
  bool isDefault = false;    // shown in bold; the item a double click would choose
  std::string shortcutText;  // shown right-aligned beside the caption, e.g. "F1"
  NotifyEvent onClick;

  TMenuItem& Add(std::unique_ptr<TMenuItem> item);
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }
  TMenuItem* Find(const std::string& itemName);

  bool IsSeparator() const { return caption == "-"; }

 private:
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

// Shows a menu tree on screen and returns the chosen leaf, or nullptr when dismissed.
// Captions and visible flags may change while it is open; a presenter shows them as they are.
class MenuPresenter {
 public:
  virtual ~MenuPresenter() = default;
  virtual TMenuItem* Track(TMenuItem& root, int x, int y) = 0;
  // Runs `action` from the message loop once the message being handled now has returned
  // (a posted message on Windows).
  virtual void Post(std::function<void()> action) = 0;
  // Told after the owner changed captions or visible flags of the tree, so that a menu on
  // screen can show them.
  virtual void ItemsChanged(TMenuItem& root) { (void)root; }
};

class TPopupMenu : public Component {
 public:
  TPopupMenu(Component* owner, MenuPresenter* presenter);

  TMenuItem& Items() { return root_; }
  NotifyEvent onPopup;

  // Raises onPopup, shows the menu anchored at the screen point and returns once it has closed.
  // The chosen item's onClick is posted: it runs from the message loop after this returns, so
  // that what it opens (a modal dialog) never runs inside the handler that popped the menu up.
  // A menu destroyed before then runs nothing. True when an item was chosen.
  virtual bool Popup(int x, int y);
  // Call after changing captions or visible flags: a menu on screen follows.
  void ItemsChanged();

 private:
  MenuPresenter* presenter_;
  TMenuItem root_;
  // Expires with the menu: a posted choice checks it before it acts.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace koyomaru
