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

  // The label keeps its place at the building's foot; while the tutorial's bubble, as far as it bobs, lies over it, it
  // gives way, showing again once the bubble has gone.
  void giveWayTo(const Rect* bubble);
  // So it does while the bars over the city cut into it past its end, or cover both its ends, one piece or several, as
  // the chat strip, whose tap opens the chat: a name that showed there was tapped for its building, and one between
  // two buttons was read as neither. So too where the screen's edge cuts it so: the city opens centred on a building
  // as far as its ground reaches, which left names half above the screen. Called as the ground moves.
  void keepClearOfBars();

 private:
  void applyLevel();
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
