#include "view/scene/city/layers/MainCityBuild.h"

#include <algorithm>
#include <cmath>

#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/player/SystemNumTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "platform/texture/Image.h"
#include "platform/tween/Tween.h"
#include "ui/alert/RAlert.h"
#include "view/scene/city/InfoMainCityPanel.h"
#include "view/scene/city/MainCityEventManager.h"
#include "view/scene/city/MainCityScene3D.h"
#include "view/scene/city/layers/CityBars.h"
#include "view/scene/city/layers/MainCityBuildLayer.h"
#include "view/scene/city/layers/MainCityTipsLayer.h"

namespace {

constexpr double kLockedAlpha = 0.5;
constexpr double kGrownScale = 2;
constexpr Point kGrownOffset{-23, -72};
constexpr auto kGrowTime = 0.2s;
constexpr auto kPressLockTime = 700ms;
constexpr double kSearchStep = 8;

// The shifts that keep the label on its building, nearest first: its middle within the building's width, and upwards
// only, where the building stands above its label, as far as its roof's top with a third of the label.
std::vector<Point> shiftsOver(const InfoMainCityBuild& record, Size label) {
  Rect building;
  for (const Point corner : record.pointList) building = building.united({corner.x, corner.y, 0.001, 0.001});
  const Point middle = record.namePoint + Point(label.width / 2, label.height / 2);
  std::vector<Point> shifts;
  for (double dy = 0; middle.y + dy >= building.y - label.height / 3; dy -= kSearchStep) {
    for (double dx = -kSearchStep * std::floor((middle.x - building.x) / kSearchStep);
         middle.x + dx <= building.right(); dx += kSearchStep) {
      if (dx != 0 || dy != 0) shifts.push_back({dx, dy});
    }
  }
  std::ranges::stable_sort(shifts, {}, [](Point shift) { return shift.x * shift.x + shift.y * shift.y; });
  return shifts;
}

}  // namespace

void MainCityBuild::keepLabelClear() {
  if (!label_ || grown_) return;
  const Size size{label_->width(), label_->height()};
  const auto freeAt = [&](Point shift) {
    const Point at = layer_.localToGlobal(record_.namePoint + shift);
    const Rect box{at.x, at.y, size.width, size.height};
    // Moved off its foot, up over its building, it may come to the building's badge.
    return CityBars::leaveFree(box) && (shift == Point() || !layer_.badges().meetsABadge(box));
  };
  if (!freeAt({})) {
    // A spot found while the city moved, as it eases in or is dragged, may not be the nearest where it comes to rest.
    const Point foot = layer_.localToGlobal(record_.namePoint);
    if (shift_ != Point() && foot == shiftFoundAt_ && freeAt(shift_)) return;
    shiftFoundAt_ = foot;
    if (shifts_.empty()) shifts_ = shiftsOver(record_, size);
    const auto found = std::ranges::find_if(shifts_, freeAt);
    shift_ = found != shifts_.end() ? *found : Point();
  } else {
    shift_ = {};
  }
  label_->setPosition(labelPlace());
}

Point MainCityBuild::labelPlace() const { return record_.namePoint + shift_; }

bool MainCityBuild::takesPress(Point local) const {
  if (record_.contains(local)) return true;
  // A label that the bars have moved off its building's foot still names it, and a tap on it opens it.
  if (!label_ || shift_ == Point()) return false;
  const Point place = labelPlace();
  return Rect{place.x, place.y, label_->width(), label_->height()}.contains(local);
}

MainCityBuild::MainCityBuild(const InfoMainCityBuild& record, MainCityBuildLayer& layer)
    : record_(record), layer_(layer), feature_(getTb<SystemNumTb>(record.type)) {
  if (!feature_) return;
  applyLevel();
  listen(UserDataManager::getInstance(), UserDataManager::EVENT_LEVEL_UP, [this] { onLevelUp(); });
}

void MainCityBuild::applyLevel() {
  const int level = UserDataManager::getInstance().level;
  open_ = level >= feature_->needLevel;
  const bool announced = feature_->show_level != 0 && feature_->show_level <= level;
  if (!open_ && !announced) return;

  if (!label_) {
    label_ = layer_.addAt<Image>(record_.namePoint,
                                 layer_.city().bigTexture().texture(concat("label/b", record_.type, "_1")));
  }
  label_->setAlpha(open_ ? 1 : kLockedAlpha);
  presses_ = listen(MainCityEventManager::getInstance(), MainCityEventManager::EVENT_MOUSE_DOWN, [this] { onPress(); });
}

void MainCityBuild::onLevelUp() {
  if (open_) return;
  applyLevel();
  if (open_) layer_.openBuildTexiao(*this);
}

void MainCityBuild::onPress() {
  if (layer_.pressLocked || !takesPress(layer_.city().mouseXYInMe)) return;
  layer_.pressLocked = true;
  layer_.clearBulidTexiao(*this);
  listen(Stage::get(), Stage::kPointerReleased, [this](MouseEvent& event) { onRelease(event.design); }, {.once = true});
  if (!open_) return;
  grown_ = true;
  const Point grown = labelPlace() + kGrownOffset;
  tween(label_, kGrowTime, {.x = grown.x, .y = grown.y, .scale = kGrownScale}, {.ease = Ease::BackOut});
}

void MainCityBuild::onRelease(Point at) {
  after(kPressLockTime, [this] { layer_.pressLocked = false; });
  if (open_) {
    const Point place = labelPlace();
    tween(label_, kGrowTime, {.x = place.x, .y = place.y, .scale = 1},
          {.ease = Ease::BackIn, .onComplete = [this] { grown_ = false; }});
  }
  if (!Tap::shortOf(layer_.city().mouseDownXY, at)) return;
  if (open_) {
    layer_.city().go(record_.type);
  } else {
    RAlert::showMsgTip(feature_->desc);
  }
}
