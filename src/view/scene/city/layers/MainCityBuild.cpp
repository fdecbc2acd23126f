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
// Of a label under the bars: a name whose end a button hides still reads, and its building takes the tap beside it.
constexpr double kReadableEnd = 0.2;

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

void MainCityBuild::keepClearOfBars() {
  if (!label_) return;
  underBars_ = CityBars::cutBeyondEnd(*label_, kReadableEnd);
  showLabel();
}

void MainCityBuild::onLevelUp() {
  if (open_) return;
  applyLevel();
  if (open_) layer_.openBuildTexiao(*this);
}

void MainCityBuild::onPress() {
  if (layer_.pressLocked || !record_.contains(layer_.city().mouseXYInMe)) return;
  layer_.pressLocked = true;
  layer_.clearBulidTexiao(*this);
  listen(Stage::get(), Stage::kPointerReleased, [this](MouseEvent& event) { onRelease(event.design); }, {.once = true});
  if (!open_) return;
  const Point grown = record_.namePoint + kGrownOffset;
  tween(label_, kGrowTime, {.x = grown.x, .y = grown.y, .scale = kGrownScale}, {.ease = Ease::BackOut});
}

void MainCityBuild::onRelease(Point at) {
  after(kPressLockTime, [this] { layer_.pressLocked = false; });
  if (open_) {
    const Point place = record_.namePoint;
    tween(label_, kGrowTime, {.x = place.x, .y = place.y, .scale = 1}, {.ease = Ease::BackIn});
  }
  if (!Tap::shortOf(layer_.city().mouseDownXY, at)) return;
  if (open_) {
    layer_.city().go(record_.type);
  } else {
    RAlert::showMsgTip(feature_->desc);
  }
}
