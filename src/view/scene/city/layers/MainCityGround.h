// The city's picture with all that stands on it. It reports touches to the event hub.
#pragma once

#include "gpu/base/CSprite3D.h"

class MainCityBuildLayer;
class MainCityScene3D;
class MouseEvent;

class MainCityGround : public CSprite3D {
 public:
  static constexpr Size kSize{3080, 1018};

  explicit MainCityGround(MainCityScene3D& city);

  double width() const override { return kSize.width; }
  double height() const override { return kSize.height; }
  // After the ground has moved: see MainCityBuildLayer.
  void keepClearOfBars();

 private:
  void onPress(const MouseEvent& touch);
  void onMove(const MouseEvent& touch);
  void onRelease();

  MainCityScene3D& city_;
  Ref<MainCityBuildLayer> builds_;
  bool moving_ = false;
  UniqueHandle moveEnd_;
};
