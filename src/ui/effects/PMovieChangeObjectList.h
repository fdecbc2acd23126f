// Shows a list of objects one after another, in a loop.
#pragma once

#include "ui/base/RSprite.h"

class PMovieChangeObjectList : public RSprite {
 public:
  // The objects become its children, all hidden until `start` or `stop`.
  explicit PMovieChangeObjectList(std::vector<Ref<DisplayObject>> objects, Duration period = 200ms);

  void dispose() override;

  // From the first object.
  void start();
  // Shows the object at `index`; with -1 the one that is showing stays.
  void stop(int index = -1);
  void setClickHandler(Action onClick);

 private:
  void showOnly(size_t index);

  std::vector<Ref<DisplayObject>> objects_;
  Duration period_;
  UniqueHandle cycle_;
  UniqueHandle click_;
};
