// The pet of the current position: its picture and name, the talisman of the position that its kind suits, lit when it
// stands there, with the bonus that earns, and the button that opens the line-up list.
#pragma once

#include "ui/base/RSprite.h"

class PBmpButton;
class PPetImg;

class PetInfoPanel : public RSprite {
 public:
  static constexpr int kGuidePoint = 207110;

  PetInfoPanel();
  void dispose() override;

 private:
  void showPet();

  Ref<DisplayObject> petFrame_;
  Ref<PPetImg> picture_;
  Ref<PBmpButton> change_;
  Ref<PBmpButton> choose_;
  Ref<RSprite> talisman_;
  Ref<TextField> name_;
  Ref<TextField> bonus_;
};
