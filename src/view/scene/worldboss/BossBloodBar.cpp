/*
 * Splits the boss's hit points into three stacked layers and animates the top one. update() floats
 * a damage number, stores the new values, picks the layer images through layersOf() and slides the
 * clip of the front image to the new fraction. showFill() records each fraction it draws, so the
 * next slide starts from where the bar stands, even midway through another.
 */
#include "view/scene/worldboss/BossBloodBar.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/worldboss/BloodBmpNum.h"
#include "view/scene/worldboss/PkPanel.h"
#include "view/scene/worldboss/WorldBossScene.h"

namespace {

constexpr Point kFillAt{25, 10};
constexpr Point kPlateAt{70, -40};
constexpr double kPlateWidth = 240;
constexpr uint32_t kNameColor = 0xFFEA00;
// Bottom to top: with n layers left, entry n - 1 is drawn in front and entry n - 2 behind it.
constexpr const char* kLayerImages[] = {"进度条2", "进度条3", "进度条4"};

}  // namespace

BossBloodBar::Layers BossBloodBar::layersOf(double current, double total) {
  current = std::max(current, 0.0);
  // With a total of 900 a layer is 300, so 650 left gives count 3 with 50 filled, and exactly 600
  // gives count 2 with a full 300.
  const double size = std::floor(total / 3);
  if (size <= 0) return {1, std::min(current, std::max(total, 0.0)), std::max(total, 0.0)};
  // The lower bound keeps one layer at 0 hit points. The upper one absorbs what the floor drops:
  // 1000 of 1000 has layers of 333 and would otherwise ask for a fourth.
  const int count = std::clamp(static_cast<int>(std::ceil(current / size)), 1, 3);
  return {count, std::min(current - (count - 1) * size, size), size};
}

BossBloodBar::BossBloodBar() : RSprite(false) {
  auto& sheet = *WorldBossScene::getInstance().bigImages();
  addChild(sheet.getBitmap("进度条1"));
  under_ = addChild(sheet.getBitmap(kLayerImages[1]), kFillAt);
  fill_ = addChild(sheet.getBitmap(kLayerImages[2]), kFillAt);
  amount_ =
      addLabel({kFillAt.x, kFillAt.y - 1}, "",
               {.size = 18, .bold = true, .width = kFillWidth, .align = TextAlign::Center, .outline = GlowFilter{}});
  addChild(sheet.getBitmap("BOSS名字底"), kPlateAt);
  name_ = addLabel({kPlateAt.x, kPlateAt.y + 6}, "",
                   {.color = kNameColor, .size = 24, .bold = true, .width = kPlateWidth, .align = TextAlign::Center});
  numbers_ = add<RSprite>();
  showFill(1);
}

void BossBloodBar::update(double currBlood, double totalBlood) {
  auto& scene = WorldBossScene::getInstance();
  // currBlood_ starts at 0, so the first update floats no number; neither does a rise in hit
  // points.
  if (const double drop = currBlood_ - currBlood; drop > 0) {
    BloodBmpNum::rise(concat("-", formatNumber(drop)), scene.fontBigImages(), *numbers_,
                      {kFillAt.x + kFillWidth / 2, kFillAt.y});
  }
  currBlood_ = currBlood;
  totalBlood_ = totalBlood;

  const Layers layers = layersOf(currBlood, totalBlood);
  auto& sheet = *scene.bigImages();
  fill_->setBitmapData(sheet.getBitmapData(kLayerImages[layers.count - 1]));
  under_->setVisible(layers.count > 1);
  if (layers.count > 1) under_->setBitmapData(sheet.getBitmapData(kLayerImages[layers.count - 2]));
  amount_->setHtml(concat(formatNumber(currBlood), "/", formatNumber(totalBlood)));
  // A total of 0 gives size 0, and the bar is then drawn empty instead of dividing by it.
  const double fraction = layers.size > 0 ? layers.filled / layers.size : 0;
  const double from = shownFraction_;
  slide_ = tweenValue(from, fraction, 300ms, [this](double value) { showFill(value); });
  if (currBlood != totalBlood) scene.pkPanel().doAttackEffect();
}

void BossBloodBar::showFill(double fraction) {
  shownFraction_ = fraction;
  fill_->setClipRect(Rect{0, 0, kFillWidth * fraction, fill_->height()});
}

void BossBloodBar::updateBossName(const std::string& name) { name_->setHtml(escapeHtml(name)); }

void BossBloodBar::dispose() {
  // The slide calls showFill(), which uses fill_, so it is cancelled before that reference is
  // cleared.
  slide_.cancel();
  RSprite::dispose();
  under_ = nullptr;
  fill_ = nullptr;
  amount_ = nullptr;
  name_ = nullptr;
  numbers_ = nullptr;
}
