// The awards of the sword trial's three upper groups, one row per placing; it shows at a tap on the group's chest and
// hides at a tap elsewhere.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

namespace huashanlj {

class ItemTips;

class BoxTips : public RSprite {
 public:
  static BoxTips& getInstance();
  static void closeDispose();

  void bind(Arg<DisplayObject> target);
  void updateType(int column);

  int column() const { return column_; }
  const std::vector<Ref<ItemTips>>& rows() const { return rows_; }

 private:
  void stageTap(DisplayObject* target, Point at);

  Weak<DisplayObject> target_;
  Ref<RSprite> box_;
  std::vector<Ref<ItemTips>> rows_;
  int column_ = 0;
};

}  // namespace huashanlj
