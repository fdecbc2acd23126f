// The player's figure in the story line scene. It runs to where the ground is pressed and tells the scene of each step.
#pragma once

#include "gpu/figure/CPlayer3D.h"

class MouseEvent;

class MainLineUserBox3D : public CPlayer3D {
 public:
  // Where figures have their feet.
  static int groundY();

  explicit MainLineUserBox3D(int iconID) : CPlayer3D(iconID) {}

  void start();
  // While this is off, the figure stands and ignores presses.
  void setMove(bool canMove);
  // Sends the figure to `x` in place of where it was going.
  void stopMove(double x);

 private:
  void onPress(const MouseEvent& press);
  void step();
  void stand();

  bool isMove_ = true;
  double targetX_ = 0;
  Ref<DisplayObject> marker_;  // A child of the scene.
};
