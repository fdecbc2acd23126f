/*
 * Draws one slot and keeps its point's node, id and quality in public fields, by which the wheel
 * finds and describes it. initPanel has to run first, since the later calls use its sheet and
 * children. `dots` works as a latch: play fills it, and the wheel empties it before new dots fly.
 */
#include "view/scene/hospital/TurnTableItem.h"

#include "platform/data/Strings.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/hospital/AcuRecords.h"
#include "view/scene/hospital/AcuRules.h"
#include "view/scene/hospital/LandingLight.h"

namespace hospital {
namespace {

constexpr Point kLightAt{22, 20};
constexpr Point kEffectAt{9, 5};
constexpr double kEffectScale = 1.3;
constexpr int kEffectRuns = 3;
constexpr Point kHole{58, 58};
constexpr double kHoleRadius = 45;
constexpr double kDimAlpha = 0.6;
constexpr double kDimReach = 4000;  // Far enough to cover any screen from any slot.

}  // namespace

void TurnTableItem::initPanel(Arg<CBigImages> sheet, int slot, std::function<void(TurnTableItem&)> onTap) {
  sheet_ = sheet.get();
  num = slot;
  // Added first, so the dimming lies beneath the slot's own icon, name and ring.
  spotlight_ = add<RSprite>();
  icon_ = add<Bitmap>();
  name_ = add<Bitmap>();
  ring_ = addPicture({}, sheet_, "yellow");
  ring_->setVisible(false);
  light_ = addAt<LandingLight>(kLightAt, "assets/images/swf/texiao/hospital/circleLigth.swf");
  // When the runs are over, the effect and the dimming go together.
  effect_ = addAt<CMovieBigImagesTexiao>(kEffectAt, "libao", 0, 0, true, kEffectRuns, true, [this] {
    effect_->delTexiao();
    spotlight_->graphics().clear();
  });
  on(Mouse::kClick, [this, onTap = std::move(onTap)] { onTap(*this); });
}

void TurnTableItem::updateBitMap(const AcuPoint& point) {
  node = point.node;
  id = point.point_id;
  quality = point.quality;
  icon_->setBitmapData(sheet_->getBitmapData(AcuRules::iconPicture(quality)));
  name_->setBitmapData(sheet_->getBitmapData(AcuRules::namePicture(node, quality)));
}

// The selected slot answers no tap (it is the needle's target already), so it takes none.
void TurnTableItem::select(bool on) {
  ring_->setVisible(on);
  setMouseEnabled(!on, InputOff::kChosen);
}

void TurnTableItem::play(const Ref<DisplayObject>& dot) {
  if (dots) return;
  dots = dot;
  light_->playOnce();
}

void TurnTableItem::changeItemColor() {
  effect_->delTexiao();
  effect_->addTexiao(kEffectScale);
  // The circle belongs to the same fill as the rectangle and is cut out of it, which leaves the
  // slot bright. The rectangle runs from -3942 to 4058 on both axes, in the slot's own
  // coordinates.
  spotlight_->graphics()
      .clear()
      .beginFill(0x000000, kDimAlpha)
      .drawRect(kHole.x - kDimReach, kHole.y - kDimReach, 2 * kDimReach, 2 * kDimReach)
      .drawCircle(kHole.x, kHole.y, kHoleRadius)
      .endFill();
}

}  // namespace hospital
