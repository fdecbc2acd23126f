// Holds objects of the screen above a dialog's shade, and puts them back when it is disposed.
#pragma once

#include "ui/base/RSprite.h"

class PAlertMouseEventLayer : public RSprite {
 public:
  PAlertMouseEventLayer() : RSprite(true) {}
  void dispose() override;

  // The objects keep their place on screen. They are lifted once the layer has a parent.
  void addList(std::vector<Ref<DisplayObject>> objects);

 private:
  struct Lifted {
    Ref<DisplayObject> object;
    Weak<Sprite> home;
    Lifetime homeLifetime;
    Point position;
    int index = 0;
  };

  std::vector<Lifted> lifted_;
};
