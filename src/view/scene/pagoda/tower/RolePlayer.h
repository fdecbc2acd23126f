// The player's own figure on the pagoda's stairs: it stands on a floor, or runs the zigzag of the stairs to another
// one. A run cannot be turned or stopped. It says when it is set on a floor, starts a run and arrives
// (`Events::kChange`).
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class MovieBigImages;
class LoadPlayerBigImages;

class RolePlayer : public RSprite {
 public:
  static constexpr double kLeft = 130, kRight = 430;
  static constexpr double kFloorStep = 170;
  static constexpr double kClimbStep = 4;
  static double runStep();

  static RolePlayer& getInstance() { return singleton<RolePlayer>(); }

  RolePlayer();

  // Once per figure: the player's frames, then the idle animation.
  void initRoleBigImages();
  // Where the figure stands on a floor counted from `baseFloor`.
  static Point standPoint(int floor, int baseFloor);
  void setToLevelPosition(int floor, int baseFloor = 1);
  // Calls `onArrival` with `arguments` when both are given.
  void runToLevel(int floor, std::function<void(const Value&)> onArrival = {}, Value arguments = {});
  void removeSelf() { removeFromParent(); }
  void dispose() override;

  bool isMoving() const { return moving_; }
  int currLevel() const { return currLevel_; }
  int baseLevel() const { return baseLevel_; }

 private:
  void step();
  void arrive();
  void face(bool leftwards);

  Ref<LoadPlayerBigImages> loader_;
  Ref<MovieBigImages> movie_;
  int currLevel_ = 0;
  int baseLevel_ = 1;
  bool moving_ = false;
  double targetY_ = 0;
  double stepY_ = 0;
  double stepX_ = 0;
  std::function<void(const Value&)> onArrival_;
  Value arguments_;
  UniqueHandle frames_;
};
