/*
 * Runs one shared rain of petals, moved frame by frame and reused for each show. A filled petals_
 * marks a rain in progress: show then ignores the number and speed and only sets a new end. While
 * the setting is off, show does nothing at all.
 */
#include "view/game/festival/FlowerFly.h"

#include "core/GameManager.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "ui/loaders/CImageCache.h"
#include "view/game/festival/Falling.h"

namespace {

constexpr int kPetalPictures = 3;
constexpr double kMaxSpin = 3;
constexpr auto kFadeTime = 0.5s;

}  // namespace

void FlowerFly::show(int num, Duration duration, double speed) {
  if (!settingOpen_) return;
  if (petals_.empty()) {
    GameManager::windowLayer->addChild(this);
    for (int i = 0; i < num; ++i) addPetal(speed);
    onFrame([this] { fall(); });
  }
  ending_.cancel();
  // The earlier ending may have been cancelled in the middle of its fade.
  setAlpha(1);
  if (duration > 0s) {
    ending_ = tween(this, kFadeTime, {.alpha = 0}, {.delay = duration, .onComplete = [this] { dispose(); }});
  }
}

void FlowerFly::addPetal(double speed) {
  // Petals start up to one screen height above the top, so they arrive spread out in time. They
  // stay hidden until y reaches 0.
  const Point start{Random::real() * GameManager::stageWidth, -Random::real() * GameManager::stageHeight};
  const auto image =
      addAt<CImageCache>(start, concat("assets/images/img/youhua/huaban", 1 + Random::below(kPetalPictures), ".png"));
  const double scale = Falling::randomScale();
  image->setScale(scale);
  image->setVisible(false);
  petals_.push_back({image, Falling::randomFlutter(scale, speed), Random::between(-kMaxSpin, kMaxSpin)});
}

void FlowerFly::fall() {
  if (!settingOpen_) return;
  for (const auto& [image, step, spin] : petals_) {
    image->setPosition(Falling::wrapped(image->position() + step, {GameManager::stageWidth, GameManager::stageHeight}));
    image->setRotation(image->rotation() + spin);
    image->setVisible(image->y() >= 0);
  }
}

void FlowerFly::dispose() {
  RSprite::dispose();
  // An empty list lets the next show start a new rain.
  petals_.clear();
}

void FlowerFly::setSettingOpen(bool open) {
  settingOpen_ = open;
  setVisible(open);
}
