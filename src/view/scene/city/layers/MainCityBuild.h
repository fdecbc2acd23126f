// One building of the city. The ground picture shows it; this is its name label, its lock and its answer to a tap.
#pragma once

#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class Image;
class MainCityBuildLayer;
struct InfoMainCityBuild;
struct SystemNumTb;

class MainCityBuild : public Object {
 public:
  MainCityBuild(const InfoMainCityBuild& record, MainCityBuildLayer& layer);

  const InfoMainCityBuild& data() const { return record_; }

  // While the tutorial's bubble, as far as it bobs, lies over the label, it gives way, showing again once the bubble
  // has gone.
  void giveWayTo(const Rect* bubble);
  // The label stands at the building's foot, as the city file places it, where the bars over the city and the screen's
  // edge leave it whole. Where they cover a letter of it, it moves clear along the foot, or above the building: a name
  // under the story strip or a button could not be read as the tutorial sent the player there, and one that gave way
  // there left him looking for it. Where no place is clear it gives way until the city is dragged. Called as the
  // ground moves.
  void keepClearOfBars();

 private:
  void applyLevel();
  // Where the label may stand, the foot first.
  std::vector<Point> places() const;
  double shownAlpha() const;
  void showLabel();
  void onLevelUp();
  void onPress();
  void onRelease(Point at);

  const InfoMainCityBuild& record_;
  MainCityBuildLayer& layer_;
  Ref<SystemNumTb> feature_;
  Ref<Image> label_;  // Empty while the building is hidden.
  bool open_ = false;
  bool underBubble_ = false, underBars_ = false;
  UniqueHandle presses_;
};
