/*
 * Moves an item to a pose, or only to a tilt, by a tween of `kMoveTime` or at once.
 */
#include "gpu/list/wheel/CMoveVerticalBaceItem3D.h"

void CMoveVerticalBaceItem3D::animationMove(const Pose& pose) {
  tween(this, kMoveTime,
        {.x = pose.position.x,
         .y = pose.position.y,
         .scale = pose.scale,
         .rotation = pose.rotation,
         .alpha = pose.alpha});
}

void CMoveVerticalBaceItem3D::jumpTo(const Pose& pose) {
  // A tween still running would overwrite the pose set here.
  Tween::kill(this);
  setPosition(pose.position);
  setScale(pose.scale);
  setAlpha(pose.alpha);
  setRotation(pose.rotation);
}

void CMoveVerticalBaceItem3D::animationRotation(double degrees) { tween(this, kMoveTime, {.rotation = degrees}); }
