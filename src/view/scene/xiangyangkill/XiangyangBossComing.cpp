/*
 * Plays a countdown in fixed steps: the cover appears at once, the band slides in from the left,
 * the banner follows from the right, and only then do the seconds start to run. When they are used
 * up, the end callback runs and the banner and the band slide out in reverse order. The parts are
 * built at the first show and kept for later ones, until dispose drops them.
 */
#include "view/scene/xiangyangkill/XiangyangBossComing.h"

#include "core/GameManager.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/rtools/Display.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/xiangyangkill/XiangYangKillScene.h"

namespace xiangyangkill {

namespace {

constexpr double kBandHeight = 285;
constexpr double kBandAlpha = 0.6;
constexpr double kCoverAlpha = 0.3;  // The field waits for the chief: it shows as dimmed, not as ready for taps.
constexpr double kPlateY = 150;
constexpr double kNumberY = 130;
constexpr double kNumberScale = 2.5;
constexpr int kNumberStyle = 9;
constexpr Duration kSlide = 0.2s;

}  // namespace

XiangyangBossComing::XiangyangBossComing(Action onEnd) : RSprite(true), onEnd_(std::move(onEnd)) {}

void XiangyangBossComing::build() {
  const double width = GameManager::stageWidth;
  const double height = GameManager::stageHeight;
  const auto& sheet = XiangYangKillScene::getInstance()._bigImages();
  cover_ = addChild(RTools::getAlphaSprite(true, width, height, kCoverAlpha));
  const double top = std::floor((height - kBandHeight) / 2);
  // The band starts one stage width to the left and the holder one to the right, so both are out
  // of sight until show slides them in.
  band_ = addAt<Sprite>({-width, top});
  band_->graphics().beginFill(0x000000, kBandAlpha);
  band_->graphics().drawRect(0, 0, width, kBandHeight);
  holder_ = addAt<RSprite>({width, top});
  banner_ = holder_->addPicture({}, sheet, "boss来了");
  const auto plate = holder_->addPicture({}, sheet, "数字底");
  plate->setPosition(std::floor((banner_->width() - plate->width()) / 2), kPlateY);
  number_ = holder_->addAt<CBmpNumEasy>({0, kNumberY}, 0, kNumberStyle);
  number_->setScale(kNumberScale);
}

void XiangyangBossComing::show(int seconds) {
  if (!cover_) build();
  // An earlier countdown must stop here, or it would go on taking seconds off the new one during
  // the slide.
  tick_.cancel();
  seconds_ = seconds;
  cover_->setVisible(true);
  tween(band_, kSlide, {.x = 0});
  number_->update(seconds_);
  centreNumber();
  const double centre = std::floor((GameManager::stageWidth - banner_->width()) / 2);
  // The delay equals the band's slide, so the banner sets off when the band has arrived.
  slide_ = tween(holder_, kSlide, {.x = centre},
                 {.delay = kSlide, .onComplete = [this] { tick_ = every(1s, [this] { tick(); }); }});
}

void XiangyangBossComing::tick() {
  // The count ends below 0, not at 0: from 2 it shows 1, then 0, and ends on the next tick, so the
  // 0 can be read for a second.
  if (--seconds_ < 0) {
    tick_.cancel();
    if (onEnd_) onEnd_();
    return hide();
  }
  number_->update(seconds_);
  centreNumber();
}

void XiangyangBossComing::centreNumber() {
  // The width is multiplied by the scale here: a number 60 wide takes 150, which puts it at 175 in
  // a banner 500 wide.
  number_->setX(std::floor((banner_->width() - number_->width() * kNumberScale) / 2));
}

void XiangyangBossComing::hide() {
  tick_.cancel();
  // Before the first show there are no parts to slide out.
  if (!cover_) return;
  cover_->setVisible(false);
  slide_ = tween(holder_, kSlide, {.x = static_cast<double>(GameManager::stageWidth)});
  tween(band_, kSlide, {.x = -static_cast<double>(GameManager::stageWidth)}, {.delay = kSlide});
}

void XiangyangBossComing::dispose() {
  // Both handles are cancelled before the parts go, since their callbacks work on them.
  tick_.cancel();
  slide_.cancel();
  RSprite::dispose();
  // A null cover is what makes the next show build the parts again.
  cover_ = nullptr;
  band_ = nullptr;
  holder_ = nullptr;
  banner_ = nullptr;
  number_ = nullptr;
}

}  // namespace xiangyangkill
