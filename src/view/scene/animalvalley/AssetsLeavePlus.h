// The valley's searches left: a picture, the number in digits and the plus button that offers one more.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class BitmapData;
class CBmpNumEasy;

class AssetsLeavePlus : public RSprite {
 public:
  AssetsLeavePlus(Ref<BitmapData> picture, int number);
  void update(int number);
  void dispose() override;

  std::function<void()> onPlusHandler;

 private:
  Ref<CBmpNumEasy> number_;
};
