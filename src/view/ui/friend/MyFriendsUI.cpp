/*
 * Adds the page once its sheet has loaded, then raises the buttons above it.
 */
#include "view/ui/friend/MyFriendsUI.h"

#include "view/ui/friend/FriendsPage.h"

void MyFriendsUI::onShow(const Value&) {
  initUI();
  loadSheet("assets/images/ui/myFriends/1", [this] {
    add<FriendsPage>(sheet_);
    raiseButtons();
  });
}
