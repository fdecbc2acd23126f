// One acupoint of the meridian map: its picture by state, the meridian's name label and its level digit.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/bamai/MaiDotData.h"

class ItemMaiDot : public RSprite {
 public:
  enum State { kClosed = 0, kOpen = 1, kSelected = 2, kOpenFull = 5, kSelectedFull = 6 };

  ItemMaiDot(Point position, int id);

  void changeStatus(int state);
  void updateData(const MaiDotData* entry, bool fullCycle);
  // The label swells and settles six times.
  void showTextAnimate();

  const MaiDotData& data() const { return data_; }
  int id() const { return id_; }
  int state() const { return state_; }

 private:
  int id_;
  int state_ = kClosed;
  MaiDotData data_;
  Ref<Bitmap> picture_;
  Ref<RSprite> label_;
  Ref<Bitmap> digit_;
};
