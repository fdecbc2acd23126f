// The disciple who stands on the current position, over the turning rings: figure, level, name and power.
#pragma once

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class DiziTexiaoMovie;
class PetRoleBgMovie;

class PetRolePanel : public RSprite {
 public:
  PetRolePanel();

 private:
  void showNpc();

  Ref<PetRoleBgMovie> background_;
  Ref<DiziTexiaoMovie> figure_;
  Ref<RSprite> info_;
  Ref<CBmpNumEasy> level_;
  Ref<TextField> name_;
  Ref<CBmpNumEasy> power_;
};
