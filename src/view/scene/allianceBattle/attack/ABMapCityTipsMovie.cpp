/*
 * Shows one of two signs on a small plate, or nothing, and bobs while it is visible. update()
 * empties the inner content_ sprite and refills it for the new mode, while the plate, built once,
 * stays.
 */
#include "view/scene/allianceBattle/attack/ABMapCityTipsMovie.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/alliance/AllianceLevelInfoTb.h"
#include "platform/display/Shape.h"
#include "ui/effects/PJumpUpDown.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr double kBob = 5;
constexpr Duration kBobMove = 500ms;
constexpr double kBadge = 40;
constexpr Point kInPlate{8, 6};  // Where the badge or the sign sits on the plate.

}  // namespace

ABMapCityTipsMovie::ABMapCityTipsMovie(Ref<CBigImages> sheet, Point at) : sheet_(std::move(sheet)) {
  setPosition(at);
  addPicture({}, sheet_, "attack/提醒");
  content_ = add<RSprite>();
  content_->setPosition(kInPlate);
  bob_ = keep(make<PJumpUpDown>(this, at.x, at.y, 0, kBob, kBobMove));
  // Hidden here by hand, because mode_ already starts as kHidden and a first update(kHidden) would
  // return early.
  setVisible(false);
}

void ABMapCityTipsMovie::update(int mode) {
  // A repeated mode neither rebuilds the badge nor restarts the bobbing.
  if (mode == mode_) return;
  mode_ = mode;
  content_->disposeChildren();
  if (mode == kHidden) {
    bob_->stopMove();
    setVisible(false);
    return;
  }
  if (mode == kGeneric) {
    content_->addPicture({}, sheet_, "attack/弹出提醒竞技场");
  } else if (const auto level = getTb<AllianceLevelInfoTb>(mode)) {
    // The badge, 40 by 40, seen through a round window.
    const auto badge = content_->add<PSwfBitmap>(level->icon_url(), 0, 0, [](PSwfBitmap& icon) {
      icon.setWidth(kBadge);
      icon.setHeight(kBadge);
    });
    const auto window = content_->add<Shape>();
    // The circle has its centre at 20, 20 and a radius of 20, so it touches the four sides of the
    // badge.
    window->graphics().beginFill(0).drawCircle(kBadge / 2, kBadge / 2, kBadge / 2).endFill();
    badge->setMask(window);
  }
  // A level without a row shows the plate empty.
  setVisible(true);
  bob_->startMove();
}
