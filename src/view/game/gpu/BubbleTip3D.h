// A badge on the GPU layer: a count or a short text that bobs over a building while there is something to see.
#pragma once

#include <string>

#include "gpu/base/CSprite3D.h"

class CBmpNumEasy3D;
class CText3DCache;

class BubbleTip3D : public CSprite3D {
 public:
  // Any other type shows its own background with a multiplication sign and the count.
  static constexpr int kText = -1;
  static constexpr int kBareNumber = 0;
  static constexpr int kMark = 3;  // The background alone, while the count is above 0.

  BubbleTip3D(int type, Point anchor, bool bob = true);

  // Each is ignored by the other kind of badge. A count of 0 or the empty text hides the badge.
  void updateNum(int num);
  void updateText(const std::string& html);

  // Whether the badge's feature is open. A change also empties the badge.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  // Moves a badge that the screen's side cuts in along it until it shows whole, and back to its place as the ground
  // brings it in: the inn's at the edge showed its count alone, its picture cut away. One wholly off the screen stays.
  void keepWholeOnScreen();

 private:
  void refresh();

  int type_;
  Point anchor_;
  bool bobs_;
  bool enabled_ = true;
  int num_ = 0;
  Ref<CBmpNumEasy3D> digits_;
  Ref<CText3DCache> label_;
  UniqueHandle bobbing_;
};
