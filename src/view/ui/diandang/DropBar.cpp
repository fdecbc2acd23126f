/*
 * Draws one milestone row: the cost label, the gold icon, the threshold, the award and a stamp for
 * a received award. The pictures come from the sheet of DianDangUI, which must be loaded before a
 * row is made. update redraws the award and either hides the stamp or plays its landing.
 */
#include "view/ui/diandang/DropBar.h"

#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/base/RFilter.h"
#include "ui/icon/ItemDropDataBox.h"
#include "view/ui/diandang/DianDangUI.h"
#include "view/ui/diandang/InfoDianDang.h"

namespace diandang {
namespace {

constexpr uint32_t kThresholdColor = 0xE60000;
constexpr Point kCost{4, 14};
constexpr Point kGold{58, 10};
constexpr Point kThreshold{94, 12};
constexpr Point kIcon{148, -4};
// Leaves the threshold 148 - 94 - 4 = 50 units of width.
constexpr double kIconGap = 4;
constexpr double kIconScale = 0.8;
constexpr Point kStamp{160, 14};
constexpr double kStampFrom = 1.5;
constexpr Point kStampStart{-22, 12};
constexpr auto kStampLanding = 300ms;

}  // namespace

DropBar::DropBar(Ref<InfoDrop> milestone) : RSprite(true), milestone_(std::move(milestone)) {
  const auto& sheet = DianDangUI::getInstance().bigImages;
  addPicture(kCost, sheet, "tips_cost");
  addPicture(kGold, sheet, "else/icon_gold_img");
  // The pale glow lifts the red off the list's dark wood. A long amount is set smaller before the award's icon.
  addLabel(kThreshold, concat(milestone_->type),
           {.color = kThresholdColor,
            .size = 24,
            .bold = true,
            .width = kIcon.x - kThreshold.x - kIconGap,
            .outline = RFilter::GLOW_PALE});
  icon_ = addAt<ItemDropDataBox>(kIcon, milestone_->dropData, 0, 0, 1, false);
  icon_->setScale(kIconScale);
  stamp_ = addPicture(kStamp, sheet, "handle");
  // A milestone received earlier shows its stamp at rest; only update animates it.
  stamp_->setVisible(milestone_->isHandle != 0);
}

void DropBar::update(Ref<InfoDrop> milestone) {
  // Null keeps the present milestone and just redraws it.
  if (milestone) milestone_ = std::move(milestone);
  icon_->updateData(milestone_->dropData);
  if (milestone_->isHandle == 0) {
    // A landing under way would go on changing the hidden stamp.
    landing_.cancel();
    stamp_->setVisible(false);
    return;
  }
  stamp_->setVisible(true);
  stamp_->setScale(kStampFrom);
  stamp_->setAlpha(0);
  // The stamp starts unseen at (138, 26), half as large again, and lands at (160, 14).
  stamp_->setPosition(kStamp.x + kStampStart.x, kStamp.y + kStampStart.y);
  landing_ = tween(stamp_, kStampLanding, {.x = kStamp.x, .y = kStamp.y, .scale = 1, .alpha = 1});
}

// Converting through the icon itself takes in its 0.8 scale and the list's scroll position.
Point DropBar::awardCentre() const { return icon_->localToGlobal(icon_->localBounds().center()); }

int DropBar::dropID() const { return milestone_ ? milestone_->dropId : 0; }

}  // namespace diandang
