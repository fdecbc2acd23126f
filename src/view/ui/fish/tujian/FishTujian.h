// The fish catalogue: every fish of the pond with its picture, the levels it needs and up to three of its rewards.
#pragma once

#include "ui/base/RSprite.h"

class FishTujian : public RSprite {
 public:
  static void open();
  // Use `open`.
  FishTujian();

 private:
  void showDialog();

  Ref<CBigImages> sheet_;
};
