// The current pet's attributes at its grade and star, beside those of the next step.
#pragma once

#include <string_view>
#include <vector>

#include "ui/base/RSprite.h"

class PSwfBitmap;

class PetTrainMsgPanel : public RSprite {
 public:
  PetTrainMsgPanel();

 private:
  struct Row {
    std::string_view key;
    Ref<TextField> now;
    Ref<TextField> next;
  };

  void changePet();
  void drawValues();

  Ref<PSwfBitmap> arrow_;
  Ref<RSprite> rows_;
  std::vector<Row> shown_;
};
