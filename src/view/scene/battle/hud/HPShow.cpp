/*
 * Draws the current layer through a sliding mask, with the full image of the layer beneath behind
 * it. `setHP` turns life into a layer and a percentage; a slow change within one layer is a single
 * movement, while one across layers goes through `colorChange`, which calls itself again from the
 * end of each movement.
 */
#include "view/scene/battle/hud/HPShow.h"

#include <algorithm>
#include <cmath>

#include "model/battle/InfoNPCData.h"
#include "platform/data/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"
#include "ui/base/FillFigure.h"
#include "view/scene/battle/NowPKBattleScene.h"

namespace {

constexpr const char* kLayerImages[] = {"bmp_hp_bmp", "bmp_hp_bmp_blue", "bmp_hp_bmp_green"};
constexpr Point kBar{96, 39};
constexpr Rect kWindow{0, 38, 310, 20};
constexpr double kBarLength = 299;
constexpr double kFullWindowX = 87;
constexpr auto kMoveTime = 300ms;
constexpr auto kCrossTime = 150ms;

}  // namespace

HPShow::HPShow(NowPKBattleScene& scene)
    : scene_(scene), back_(addAt<Bitmap>(kBar)), front_(addAt<Bitmap>(kBar)), window_(make<Shape>(kWindow)) {
  front_->setMask(window_);
}

HPShow::~HPShow() = default;

void HPShow::update(const InfoNPCData& fighter) {
  layers_ = HpLayers(fighter.maxHp, fighter.extra_hp);
  setHP(fighter.isNew ? layers_.hpAtEntry(fighter.hp) : fighter.hp, false);
}

void HPShow::setHP(double hp, bool slow) {
  const HpLayers::Level target = layers_.levelOf(hp);
  if (slow && target.layer != layer_) return colorChange(target);
  setShowHP(target.layer, target.percentage, slow ? kMoveTime : 0ms);
}

void HPShow::setShowHP(int layer, double percentage, Duration time, Action onDone) {
  layer_ = layer;
  percentage_ = toInt(std::clamp(percentage, 0.0, 100.0));
  front_->setBitmapData(scene_.getD(kLayerImages[layer]));
  back_->setBitmapData(layer > 0 ? scene_.getD(kLayerImages[layer - 1]) : nullptr);

  // The window slides and never shrinks: at 100 it starts at 87 and covers the whole bar, at 50 it
  // starts at -62 and ends at 248.
  const double x = std::trunc(kFullWindowX - (kBarLength - kBarLength * percentage_ / 100));
  FillFigure::declare(*front_, {.track = {kBar.x, kBar.y, kBarLength, front_->height()}, .share = percentage_ / 100.0});
  // A new movement drops the old one together with its `onDone`, so an unfinished crossing cannot
  // resume later.
  movement_.cancel();
  if (time == 0ms) return window_->setX(x);
  movement_ = tween(window_, time, {.x = x}, {.onComplete = std::move(onDone)});
}

void HPShow::colorChange(HpLayers::Level target) {
  if (layer_ == target.layer) return setShowHP(layer_, std::ceil(target.percentage), kMoveTime);
  const bool rising = layer_ < target.layer;
  const int edge = rising ? 100 : 0;
  // From layer 2 at 30 to layer 0 at 60, the bar empties, becomes layer 1 at 100, empties again,
  // becomes layer 0 at 100 and then falls to 60.
  if (percentage_ != edge) return setShowHP(layer_, edge, kCrossTime, [this, target] { colorChange(target); });
  setShowHP(layer_ + (rising ? 1 : -1), 100 - edge);
  colorChange(target);
}
