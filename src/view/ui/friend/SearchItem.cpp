/*
 * Draws a candidate's profile, with an invite button only where a handler was given.
 */
#include "view/ui/friend/SearchItem.h"

#include "platform/display/Bitmap.h"

void SearchItem::fill(const FriendRecord& player) {
  addProfile(player, kNothing);
  if (invite_) button_ = addButton(52, "inviteBtn_", [this] { invite_(*this); });
}

void SearchItem::showImg() {
  // The picture takes the button's place, so the position is read before the button goes.
  addPicture(button_->position(), sheet_, "alreadyInvite");
  button_->discard();
}
