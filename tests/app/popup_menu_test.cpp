/*
 * Checks that choosing a menu item does not run its onClick inside Popup() but posts it for later.
 * The scripted presenter picks the item named in `choose` and holds what is posted until
 * RunPosted(), which plays the part of the message loop.
 */
#include "platform/popup_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/app/doubles.h"

namespace koyomaru {
namespace {

using Events = std::vector<std::string>;

TEST(TPopupMenu, AChosenItemActsFromTheLoopAfterThePopupHasReturned) {
  testing::ScriptedPresenter presenter;
  Events events;
  auto menu = std::make_unique<TPopupMenu>(nullptr, &presenter);
  TPopupMenu* shown = menu.get();
  menu->onPopup = [&](Component*) { events.push_back("popup"); };
  TMenuItem& item = menu->Items().Add(std::make_unique<TMenuItem>("M_Reg", "設定(&R)"));
  item.onClick = [&](Component* sender) {
    events.push_back("click");
    // The sender is the menu that was popped up, not the item chosen.
    EXPECT_EQ(sender, shown);
  };

  presenter.choose = "M_Reg";
  menu->Popup(0, 0);
  EXPECT_EQ(events, Events{"popup"}) << "nothing acts inside the popup";
  presenter.RunPosted();
  EXPECT_EQ(events, (Events{"popup", "click"}));

  presenter.choose.clear();  // dismissed: nothing is posted
  menu->Popup(0, 0);
  EXPECT_TRUE(presenter.posted.empty());

  // A menu gone before its choice comes round runs nothing.
  presenter.choose = "M_Reg";
  menu->Popup(0, 0);
  menu.reset();
  presenter.RunPosted();
  EXPECT_EQ(events, (Events{"popup", "click", "popup", "popup"}));
}

}  // namespace
}  // namespace koyomaru
