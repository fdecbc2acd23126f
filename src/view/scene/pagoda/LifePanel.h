// The pagoda's three hearts of lives. When the scene remembers the lives before the last change, the heart gained
// blinks and stays, or the heart lost blinks out.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class CBigImages;

class LifePanel : public RSprite {
 public:
  static constexpr int kSlots = 3;
  static constexpr double kSlotPitch = 60;

  explicit LifePanel(bool isMouseEvent = false);

  void initPanel(Arg<CBigImages> sheet);
  void updateLeftCount(int count);
  // A slot is full when its heart shows and its empty picture does not.
  bool isFull(int slot) const;
  bool isBlinking(int slot) const;

 private:
  void blink(int slot, int passes, bool endsFull);

  std::vector<Ref<Bitmap>> empty_;
  std::vector<Ref<Bitmap>> full_;
};
