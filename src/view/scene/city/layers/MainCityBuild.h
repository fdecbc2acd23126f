// One building of the city. The ground picture shows it; this is its name label, its lock and its answer to a tap.
#pragma once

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

 private:
  void applyLevel();
  void onLevelUp();
  void onPress();
  void onRelease(Point at);

  const InfoMainCityBuild& record_;
  MainCityBuildLayer& layer_;
  Ref<SystemNumTb> feature_;
  Ref<Image> label_;  // Empty while the building is hidden.
  bool open_ = false;
  UniqueHandle presses_;
};
