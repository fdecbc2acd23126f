/*
 * Both buttons hand the row's applicant to one handler and differ only in the flag.
 */
#include "view/ui/friend/ApplyItem.h"

void ApplyItem::fill(const FriendRecord& player) {
  addProfile(player, "");
  addButton(22, "okBtn_", [this] { answer_(data(), true); });
  addButton(82, "noBtn_", [this] { answer_(data(), false); });
}
