// One position head of the pet window: its emblem, a lock below the level that opens it, and a turning ring while it
// is selected.
#pragma once

#include "ui/base/RSprite.h"

class LineupHeadBox : public RSprite {
 public:
  static constexpr EventType<> SELECT{"select"};
  static constexpr Size kSize{203, 79};

  // `type` 1 to 3 for the positions, 4 for the pets outside the line-up (position 0).
  LineupHeadBox(int type, int position);

  bool select() const { return selected_; }
  void setSelect(bool selected);
  int position() const { return position_; }
  bool isOpen() const { return open_; }

 private:
  void turn();

  int type_;
  int position_;
  bool selected_ = false;
  bool open_ = true;
  int frame_ = 0;
  Ref<DisplayObject> glow_;
  Ref<Sprite> ringBand_;
  Ref<DisplayObject> ring_;
  UniqueHandle turning_;
};
