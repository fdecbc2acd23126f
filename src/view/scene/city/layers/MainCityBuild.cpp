#include "view/scene/city/layers/MainCityBuild.h"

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

namespace {

constexpr double kLockedAlpha = 0.5;
constexpr double kGrownScale = 2;
constexpr Point kGrownOffset{-23, -72};
constexpr auto kGrowTime = 0.2s;
constexpr auto kPressLockTime = 700ms;
// Where a name that the bars cover at its foot may stand instead, in label widths along the foot, either way.
constexpr double kNudges[] = {0.25, 0.5, 0.75, 1};
constexpr double kAboveGap = 4;  // Between the building's top and a name moved above it.

}  // namespace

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
  showLabel();
  presses_ = listen(MainCityEventManager::getInstance(), MainCityEventManager::EVENT_MOUSE_DOWN, [this] { onPress(); });
}

double MainCityBuild::shownAlpha() const { return open_ ? 1 : kLockedAlpha; }

void MainCityBuild::showLabel() {
  if (label_) label_->setAlpha(underBubble_ || underBars_ ? 0 : shownAlpha());
}

void MainCityBuild::giveWayTo(const Rect* bubble) {
  if (!label_) return;
  underBubble_ = bubble && bubble->intersects(label_->boundsIn(nullptr));
  showLabel();
}

std::vector<Point> MainCityBuild::places() const {
  const Point foot = record_.namePoint;
  const double width = label_->width(), height = label_->height();
  std::vector<Point> places{foot};
  for (const double nudge : kNudges) {
    places.push_back({foot.x - nudge * width, foot.y});
    places.push_back({foot.x + nudge * width, foot.y});
  }
  if (const Rect building = record_.bounds(); !building.isEmpty()) {
    // Raised over the building's front, as long as it stays on it; then above its roof.
    for (double y = foot.y - height; y >= building.y; y -= height) places.push_back({foot.x, y});
    places.push_back({foot.x, building.y - height - kAboveGap});
    for (const double nudge : kNudges) {
      places.push_back({foot.x - nudge * width, building.y - height - kAboveGap});
      places.push_back({foot.x + nudge * width, building.y - height - kAboveGap});
    }
  }
  return places;
}

void MainCityBuild::keepClearOfBars() {
  // A pressed name grows where it stands, and is placed again once it is back.
  if (!label_ || Tween::isTweening(label_.get()) || label_->scaleX() != 1) return;
  underBars_ = true;
  for (const Point& place : places()) {
    label_->setPosition(place.x, place.y);
    // Moved, it keeps off the badges and off the other buildings, whose name it would be read as.
    const bool moved = place != record_.namePoint;
    if (!CityBars::cutBeyondEnd(*label_, 0) && !(moved && (layer_.badgeMeets(label_->boundsIn(nullptr)) ||
                                                           layer_.otherBuildingMeets(label_->bounds(), *this)))) {
      underBars_ = false;
      break;
    }
  }
  if (underBars_) label_->setPosition(record_.namePoint.x, record_.namePoint.y);
  showLabel();
}

void MainCityBuild::onLevelUp() {
  if (open_) return;
  applyLevel();
  if (open_) layer_.openBuildTexiao(*this);
}

void MainCityBuild::onPress() {
  // A name moved clear of the bars stands beside its building, and a press on it is the building's.
  const Point at = layer_.city().mouseXYInMe;
  const bool onName =
      label_ && label_->alpha() > 0 && label_->position() != record_.namePoint && label_->bounds().contains(at);
  if (layer_.pressLocked || !(record_.contains(at) || onName)) return;
  layer_.pressLocked = true;
  layer_.clearBulidTexiao(*this);
  listen(Stage::get(), Stage::kPointerReleased, [this](MouseEvent& event) { onRelease(event.design); }, {.once = true});
  if (!open_) return;
  const Point grown = label_->position() + kGrownOffset;
  tween(label_, kGrowTime, {.x = grown.x, .y = grown.y, .scale = kGrownScale}, {.ease = Ease::BackOut});
}

void MainCityBuild::onRelease(Point at) {
  after(kPressLockTime, [this] { layer_.pressLocked = false; });
  if (open_) {
    const Point place = label_->position() - kGrownOffset;
    tween(label_, kGrowTime, {.x = place.x, .y = place.y, .scale = 1}, {.ease = Ease::BackIn});
  }
  if (!Tap::shortOf(layer_.city().mouseDownXY, at)) return;
  if (open_) {
    layer_.city().go(record_.type);
  } else {
    RAlert::showMsgTip(feature_->desc);
  }
}
