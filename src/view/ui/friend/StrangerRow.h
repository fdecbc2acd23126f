// The row of a player who is no friend yet: a candidate or an applicant.
#pragma once

#include "view/ui/friend/FriendRow.h"

class StrangerRow : public FriendRow {
 public:
  static constexpr Size kSize{448, 150};

 protected:
  explicit StrangerRow(Ref<CBigImages> sheet) : FriendRow(std::move(sheet), kSize) {}

  // Name, level, alliance and rank. `noRank` stands for the rank of a player without an alliance.
  void addProfile(const FriendRecord& player, const std::string& noRank);
  Ref<DisplayObject> addButton(double y, const std::string& name, Action onClick);
};
