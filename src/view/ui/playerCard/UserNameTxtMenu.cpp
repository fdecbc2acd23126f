/*
 * Pairs a press with a release on the name to recognise a tap, then opens a fresh menu for the
 * player id held at that moment.
 */
#include "view/ui/playerCard/UserNameTxtMenu.h"

#include "platform/display/InputEvents.h"
#include "view/ui/playerCard/PlayerMenu.h"

UserNameTxtMenu::UserNameTxtMenu(Arg<DisplayObject> text, int uid) : uid_(uid) {
  if (!text) return;
  text->setMouseEnabled(true);
  listen(*text, Mouse::kDown, [this](MouseEvent& event) { pressedAt_ = event.design; });
  listen(*text, Mouse::kUp, [this](MouseEvent& event) { release(event.design); });
}

void UserNameTxtMenu::release(Point at) {
  // Taking the press out means one press serves one release; a release without a press, or too far
  // from it, is ignored.
  const auto pressedAt = std::exchange(pressedAt_, std::nullopt);
  if (!pressedAt || !Tap::within(*pressedAt, at)) return;

  // A menu still open from an earlier tap is closed, so that two never show together.
  if (menu_) menu_->close();
  const auto menu = make<PlayerMenu>();
  menu->addCardEntry(uid_);
  menu->addFriendEntry(uid_);
  menu->open();
  menu_ = menu;
}
