// The player's token on the dice board: the story figure, which walks from standing point to standing point in fixed
// steps on every display frame and keeps the board view centred on itself.
#pragma once

#include <vector>

#include "view/scene/story/role/MainLineRoleBox.h"

class DragSprite;

namespace feeder {

class Player : public MainLineRoleBox {
 public:
  static constexpr double kSpeed = 8;  // Pixels a frame on each axis.

  explicit Player(const std::string& iconID);

  // Walks through the points; a walk under way keeps its current target and takes the new points after it.
  void gotoMove(std::vector<Point> points, Arg<DragSprite> view);
  void dispose() override;

  int index = 0;  // The cell stood on, or walked to.

 private:
  void frame();
  void stopSound();

  Weak<DragSprite> view_;
  int soundKey_ = -1;
};

}  // namespace feeder
