// What characters and pets have in common: an animation that idles or runs, a shadow and a name.
#pragma once

#include "gpu/base/CSprite3D.h"
#include "gpu/movie/Movie3D.h"

class Figure3D : public CSprite3D {
 public:
  enum Pose { frame_daiji, frame_run };  // Idle, running.

  static constexpr uint32_t kNameColor = 0xFFF1D4;

  // Cheap enough to call on every frame.
  virtual void gotoAndPlay(Pose pose);
  // 1 as drawn, -1 mirrored. The shadow and the name do not turn.
  void setFacing(int facing);

 protected:
  Figure3D() : CSprite3D(false) {}

  void build(Ref<IMovie3D> source, Point anchor, bool centredVertically, double shadowY);
  // Replaces the name label; the empty text removes it.
  void showName(const std::string& html, uint32_t color, double y);

  Pose pose() const { return pose_; }
  // Empty until the figure is built.
  const Ref<Movie3D>& movie() const { return movie_; }

 private:
  Ref<Movie3D> movie_;
  Ref<DisplayObject> label_;
  Pose pose_ = frame_daiji;
  int facing_ = 1;
};
