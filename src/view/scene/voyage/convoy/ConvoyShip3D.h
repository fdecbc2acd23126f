// The escort ship that sails behind the player's while the convoy protection lasts: its picture, bobbing, and its wake.
#pragma once

#include "gpu/base/CSprite3D.h"

class IMovie3D;

class ConvoyShip3D : public CSprite3D {
 public:
  static constexpr char kWake[] = "三级船的浪花";

  explicit ConvoyShip3D(Ref<IMovie3D> movies);
};
