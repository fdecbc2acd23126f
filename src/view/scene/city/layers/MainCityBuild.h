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

  // The label stands at its place unless the bars over the city cover it there: it then moves, over its own building,
  // to the nearest spot that they leave free, and back as soon as its place is free again. Called as the ground moves.
  void keepLabelClear();

 private:
  void applyLevel();
  void onLevelUp();
  void onPress();
  void onRelease(Point at);
  Point labelPlace() const;
  bool takesPress(Point local) const;

  const InfoMainCityBuild& record_;
  MainCityBuildLayer& layer_;
  Ref<SystemNumTb> feature_;
  Ref<Image> label_;  // Empty while the building is hidden.
  bool open_ = false;
  bool grown_ = false;
  Point shift_;                // Of the label from its place, while the bars cover that.
  std::vector<Point> shifts_;  // Where it may go, nearest first.
  Point shiftFoundAt_;         // Where the label's place stood on the screen when the shift was found.
  UniqueHandle presses_;
};
