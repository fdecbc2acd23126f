/*
 * Builds the hill's backdrop, ground disc and figure, and shows a walk by turning the disc under a
 * figure that runs in place. SSStart must come before Moving, which returns without calling
 * `arrived` while the ground or the figure is missing.
 */
#include "view/scene/discovery/DiscoveryScene3D.h"

#include <algorithm>

#include "core/GameManager.h"
#include "gpu/figure/CPlayer3D.h"
#include "gpu/image/CImage3D.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"

namespace {

constexpr char kFolder[] = "assets/images/ui/discovery/";
constexpr double kGroundBelow = 270, kFigureAbove = 343, kFigureScale = 0.7;

}  // namespace

void DiscoveryScene3D::SSStart(int hill) {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  add<CImage3D>(concat(kFolder, "sky_bg"), 0, 0, [width](CImage3D& sky) {
    if (width > sky.width()) sky.setScale(width / sky.width());
  })->setMouseEnabled(false);
  // The hill grows only when it is lower than the stage: a picture 400 high on a stage of 600 is
  // scaled by 1.5. If it is then wider than the stage, a negative x cuts both sides alike (1200 on
  // 1000 gives -100).
  add<CImage3D>(concat(kFolder, "bg_hill", hill), 0, 0, [width, height](CImage3D& picture) {
    if (height > picture.height()) picture.setScale(height / picture.height());
    const double shownWidth = picture.width() * picture.scaleX();
    picture.setPosition(shownWidth > width ? static_cast<int>(width - shownWidth) / 2 : 0,
                        height - picture.height() * picture.scaleY());
  })->setMouseEnabled(false);
  ground_ = add<CSprite3D>(false);
  ground_->setPosition(static_cast<int>(width) / 2, height + kGroundBelow);
  const std::string disc = concat(kFolder, "half_circle", hill);
  // The upper half stands on the disc's centre; a copy turned over on both axes makes the lower half.
  ground_->add<CImage3D>(disc, 0, 0,
                         [](CImage3D& half) { half.setPosition(-static_cast<int>(half.width()) / 2, -half.height()); });
  ground_->add<CImage3D>(disc, 0, 0, [](CImage3D& half) {
    // A scale of -1 draws the picture left and up from its position, so the position is the half's
    // lower right corner.
    half.setScale(-1, -1);
    half.setPosition(static_cast<int>(half.width()) / 2, half.height());
  });
  const int figureId = Value(UserDataManager::getInstance().iconID).toInt();
  figure_ = addAt<CPlayer3D>({static_cast<int>(width) / 2, height - kFigureAbove}, figureId);
  figure_->setScale(kFigureScale);
}

void DiscoveryScene3D::Moving(Object& owner, std::function<void()> arrived) {
  if (!figure_ || !ground_) return;
  figure_->gotoAndPlay(Figure3D::frame_run);
  // The target is relative, so walks add up: 0 to -90, then -90 to -180.
  turn_ = owner.tween(ground_, kWalk, {.rotation = ground_->rotation() - 90},
                      {.ease = Ease::Linear, .onComplete = [this, arrived = std::move(arrived)] {
                         if (figure_) figure_->gotoAndPlay(Figure3D::frame_daiji);
                         arrived();
                       }});
}

void DiscoveryScene3D::dispose() {
  // The turn's completion uses this object, so it is cancelled before anything is torn down.
  turn_.cancel();
  CSprite3D::dispose();
  ground_ = nullptr;
  figure_ = nullptr;
}
