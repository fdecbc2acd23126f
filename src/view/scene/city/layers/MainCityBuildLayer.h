// All that stands on the city's ground: skins, fish, name labels, banners, townsfolk and badges. It takes no touches.
#pragma once

#include <vector>

#include "gpu/base/CSprite3D.h"

class MainCityBuild;
class MainCityScene3D;
class MainCityTipsLayer;

class MainCityBuildLayer : public CSprite3D {
 public:
  explicit MainCityBuildLayer(MainCityScene3D& city);

  MainCityScene3D& city() const { return city_; }

  // Moves the one opening effect, and the camera, to this building.
  void openBuildTexiao(const MainCityBuild& build);
  // Ends the effect if it plays on this building.
  void clearBulidTexiao(const MainCityBuild& build);
  // Of the badges, after the ground has moved: see MainCityTipsLayer.
  void keepClearOfBars();
  // Whether a building's badge that shows meets that box of the screen: a name moved clear of the bars keeps off them.
  bool badgeMeets(const Rect& global) const;
  // Whether the outline of a building but `build`, as the city file draws it, meets that box of the layer.
  bool otherBuildingMeets(const Rect& box, const MainCityBuild& build) const;

  // Held from a press on a building until a moment after its release. It goes with the city, so none can keep it.
  bool pressLocked = false;

 private:
  void addFish();
  void giveWayToBubble();

  MainCityScene3D& city_;
  Ref<MainCityTipsLayer> badges_;
  std::vector<Ref<MainCityBuild>> builds_;
  Ref<Sprite> effect_;
  int effectBuilding_ = 0;
  UniqueHandle barsArriving_;  // While the bars slide back in.
};
