// The inside of a city: the near layer, which moves with the view, and the far layer behind it, which moves slower.
// Each layer loads after the other; one that fails is left out.
#pragma once

#include "ui/base/RSprite.h"

class Bitmap;
class PSWFQueueListLoader;

class CityInteriorBG : public RSprite {
 public:
  static constexpr char kNear[] = "assets/images/battle/bg/3000002_1.swf";
  static constexpr char kFar[] = "assets/images/battle/bg/3000002_2.swf";
  static constexpr double kNearWidth = 2000, kFarWidth = 1500;

  CityInteriorBG();

  // Places the far layer for the view standing at x.
  void cameraX(double x);
  // The far layer's x inside the view for the view's x and the window's width: it slides by 1500 - W while the view
  // slides by 2000 - W.
  static double farX(double x, double windowWidth);

 private:
  void coverWindow();

  Ref<PSWFQueueListLoader> loader_;
  Ref<Bitmap> far_;
};
