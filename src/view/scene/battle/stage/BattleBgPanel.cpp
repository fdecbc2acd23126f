/*
 * Loads a far and a near picture and pans them at different speeds for depth. Each finished load
 * leads to a centring, which takes effect only once both layers are done; from then on camera
 * targets pass through a dead zone and become three tweens of equal length. The fighters' layer is
 * handed in by the owner and moved here in step with the near picture.
 */
#include "view/scene/battle/stage/BattleBgPanel.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "gpu/image/CImage3D.h"
#include "model/battle/InfoLoadData.h"
#include "platform/data/Strings.h"
#include "platform/texture/Texture.h"
#include "platform/tween/Tween.h"
#include "ui/loaders/PSwfToBitmapData.h"

namespace {

constexpr char kFolder[] = "assets/images/battle/bg/";
constexpr int kBackWidth = 1500;
constexpr int kEscortBackground = 12000014;
constexpr Point kCartAt{1200, 225};
constexpr int kDeadZone = 100;
constexpr auto kPanTime = 1s;

}  // namespace

BattleBgPanel::Scroll BattleBgPanel::scrollFor(int x, int screenWidth, int offsetX) {
  const int frontRange = kStageWidth - screenWidth;
  const int backRange = kBackWidth - screenWidth;
  const auto within = [offsetX](int position, int range) {
    // Both bounds are shifted by the screen offset. With a 1000 wide screen, offset 0 and x 800,
    // the front stands at -300 within its range of 1000, and the back at -150 within its 500.
    return static_cast<double>(std::max(std::min(position, -offsetX), -range - offsetX));
  };
  const double front = within(screenWidth / 2 - x, frontRange);
  return {front, within(toInt(safeRatio(backRange * front, frontRange)), backRange)};
}

BattleBgPanel::BattleBgPanel(const InfoLoadData& head, Ref<Sprite> fighterLayer)
    : CSprite3D(false), fighterLayer_(std::move(fighterLayer)) {
  back_ = add<CImage3D>(concat(kFolder, head.bgID, "_2.swf"), 0, 0, CImage3D::Handler(), BlendMode::None);
  frontLayer_ = add<Sprite>();
  front_ = frontLayer_->add<CImage3D>(concat(kFolder, head.bgID, "_1.swf"));
  if (head.bgID == kEscortBackground && !head.cartColor.empty()) {
    // The cart is a child of the front layer, so it scrolls with it, but loading does not wait for
    // it.
    frontLayer_->addAt<CImage3D>(kCartAt, concat(kFolder, "item/", head.bgID, "/", head.cartColor, ".swf"));
  }
  for (const auto& layer : {back_, front_}) {
    listen(layer, ICache::Event_CSpriteLayer3D_cache_changer, [this] { onLayerLoaded(); });
  }
}

BattleBgPanel::~BattleBgPanel() = default;

void BattleBgPanel::onLayerLoaded() {
  isOK_ = back_->CacheIsOK() && front_->CacheIsOK();
  for (const auto& layer : {back_, front_}) {
    if (layer->texture()) PSwfToBitmapData::reloadFromSource(layer->texture()->bitmapData());
  }
  revXY();
}

void BattleBgPanel::revXY() {
  if (isOK_) cameraX(kStageWidth / 2);
}

void BattleBgPanel::cameraX(double x) {
  const int target = toInt(x);
  // The distance is taken from the last accepted target, so small moves add up: after 1000, 1060
  // is ignored but 1120 pans.
  if (lastTarget_ && std::abs(target - *lastTarget_) < kDeadZone) return;
  lastTarget_ = target;
  const Scroll scroll = scrollFor(target, GameManager::windowsWidth, GameManager::offsetX);
  tween(back_, kPanTime, {.x = scroll.back});
  tween(frontLayer_, kPanTime, {.x = scroll.front});
  tween(fighterLayer_, kPanTime, {.x = scroll.front});
}
