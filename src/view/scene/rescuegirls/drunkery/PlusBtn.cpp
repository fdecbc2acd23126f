/*
 * Shows a plus button over a faint backing and fades it in and out while the line-up is open to
 * change.
 */
#include "view/scene/rescuegirls/drunkery/PlusBtn.h"

#include <cmath>
#include <numbers>

#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/rescuegirls/model/ChangeDataManager.h"

namespace rescuegirls {
namespace {

constexpr double kStep = 0.2, kBackingAlpha = 0.6;
constexpr Point kButton{111, 128};

}  // namespace

PlusBtn::PlusBtn(Action onClick) : RSprite(true) {
  addImage({}, "assets/images/img/shipBG1.png")->setAlpha(kBackingAlpha);
  button_ = addAt<PSwfLoaderButton>(
      kButton, StatePaths{"assets/images/button/btn_plus1.png", "assets/images/button/btn_plus2.png"},
      std::move(onClick));
}

void PlusBtn::show(bool visible) {
  setVisible(visible);
  pulse_.cancel();
  button_->setAlpha(1);
  if (!visible || ChangeDataManager::getInstance().isOnPk) return;
  pulse_ = onFrame([this] {
    angle_ += kStep;
    button_->setAlpha(std::sin(angle_));
    // Wrapping at pi instead of two pi repeats the sine's first half: 3.2 becomes about 0.06, so a
    // pulse lasts about 16 frames.
    angle_ = std::fmod(angle_, std::numbers::pi);
  });
}

}  // namespace rescuegirls
