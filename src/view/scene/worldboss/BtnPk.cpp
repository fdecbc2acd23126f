/*
 * Stacks the button picture, an invisible hit area and an arrow that is moved on every frame, and
 * passes clicks to the scene.
 */
#include "view/scene/worldboss/BtnPk.h"

#include <cmath>
#include <numbers>

#include "platform/display/Shape.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/worldboss/WorldBossScene.h"

namespace {

constexpr double kAreaHeight = 100;
constexpr double kArrowTop = 60, kArrowSwing = 10, kArrowStep = 0.3;

}  // namespace

BtnPk::BtnPk() : RSprite(true) {
  button_ = addChild(WorldBossScene::getInstance().bigImages()->getBitmap("猛点我进入战斗"));
  // Reaches from y -70 to 30, so the space around the arrow takes taps too.
  add<Shape>(Rect{0, -kReachAbove, button_->width(), kAreaHeight}, 0x000000, 0);
  arrow_ = addImage({}, "assets/images/img/img_arrow_right.png");
  arrow_->setRotation(90);
  on(Mouse::kClick, [] { WorldBossScene::getInstance().onBossClick(); });
  onFrame([this] {
    // The cosine swings y between -70 and -50.
    arrow_->setPosition(button_->width() / 2 + arrow_->height() / 2, -kArrowTop + kArrowSwing * std::cos(angle_));
    // Wrapping keeps the angle within one turn however long the button stays.
    angle_ = std::fmod(angle_ + kArrowStep, 2 * std::numbers::pi);
  });
}

void BtnPk::dispose() {
  RSprite::dispose();
  button_ = nullptr;
  arrow_ = nullptr;
  angle_ = 0;
}
