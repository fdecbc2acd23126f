// A character on the classic display that stands or runs, with a shadow and a name. Its origin is between its feet.
#pragma once

#include <optional>
#include <vector>

#include "ui/base/RSprite.h"

class MovieBigImages;

class MainLineRoleBox : public RSprite {
 public:
  enum Pose { frame_daiji, frame_run };  // Idle, running.
  static constexpr uint32_t kNameColor = 0xFFF1D4;

  // Loads the figure, and appears when that is done.
  explicit MainLineRoleBox(const std::string& iconID);
  // Appears at once.
  explicit MainLineRoleBox(Ref<CBigImages> sheet);

  // Disposes the sheet too. A subclass on a shared sheet overrides this to call `superDispose` alone.
  void dispose() override;
  void superDispose();

  // Both are cheap enough to call on every frame, and a figure that is still loading takes them up when it appears.
  void gotoAndPlay(Pose pose);
  // 1 looks right and -1 left. The shadow and the name do not turn.
  void setFacing(int facing);
  void setNameLabel(const std::string& html, uint32_t color = kNameColor);
  // Replaces the points still to walk to, first to last; a point being walked to is reached first.
  void walkThrough(std::vector<Point> points);
  bool walking() const { return walking_; }

 protected:
  // Runs shortly after the figure has appeared.
  virtual void initListener() {}
  // One step of `speed` towards the target on each axis on which it is that far or farther, running and facing the
  // way it goes; false, with no step, once it stands within `speed` of the target.
  bool stepTowards(Point target, double speed);
  enum class Walked { kNot, kStepped, kTurned, kArrived };
  // One display frame of the walk, at `speed` on each axis: a step, or turning to the next point, or, with the last
  // one reached, standing again.
  Walked walkOn(double speed);

  Ref<CBigImages> bigImages;
  Ref<MovieBigImages> mb;

 private:
  void appear(Ref<CBigImages> sheet);

  Ref<RSprite> holder_;
  Ref<Bitmap> label_;
  Pose pose_ = frame_daiji;
  std::vector<Point> path_;  // The next one last.
  std::optional<Point> target_;
  bool walking_ = false;
};
