// A friend's row: head and name, alliance and rank, and the first three disciples.
#pragma once

#include "view/ui/friend/FriendRow.h"

class FriendItem : public FriendRow {
 public:
  static constexpr Size kSize{900, 112};

  explicit FriendItem(Ref<CBigImages> sheet) : FriendRow(std::move(sheet), kSize) {}

  void select(bool selected);

 private:
  void fill(const FriendRecord& player) override;
  void addDisciples(const FriendRecord& player);

  Ref<DisplayObject> selectionFrame_;
};
