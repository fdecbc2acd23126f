// The base of the items of a CMoveVertical3D.
#pragma once

#include "gpu/base/CSprite3D.h"
#include "gpu/list/Records.h"

class CMoveVerticalBaceItem3D : public CSprite3D, public RecordHolder3D {
 public:
  static constexpr Duration kMoveTime = 500ms;

  struct Pose {
    Point position;
    double scale;
    double alpha;
    double rotation;
  };

  using CSprite3D::CSprite3D;

  // Runs when the item first shows a record. An override calls the base, then draws `data`.
  virtual void is_render() { isRender = true; }

  void animationMove(const Pose& pose);
  void jumpTo(const Pose& pose);
  void animationRotation(double degrees);

  bool isRender = false;
  std::optional<Pose> animationData;  // Where it was before the wheel was stacked.
  // Its last place among the neighbours of the selection: 0 for the nearest, and on which side.
  int animationIndex = 0;
  bool animationUp = true;
};
