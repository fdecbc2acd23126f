// The sword trial's group selector: the group's title between two arrows, and the chest of the upper groups' awards.
#pragma once

#include "ui/base/RSprite.h"

class CRightLeftButton;

namespace huashanlj {

class TypeSelect : public RSprite {
 public:
  TypeSelect();
  void dispose() override;

  void update(int group);

  int group() const { return group_; }
  bool chestShown() const;
  bool leftEnabled() const;
  bool rightEnabled() const;

  // The title picture and award column of a group; none outside 1 to 6.
  static const char* titleOf(int group);
  static int awardColumn(int group);

 private:
  void step(int by);

  int group_ = 1;
  Ref<Bitmap> title_;
  Ref<RSprite> chest_;
  Ref<CRightLeftButton> arrows_;
};

}  // namespace huashanlj
