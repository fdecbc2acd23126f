/*
 * Lays out the awards of a finished run three to a row in a scrolled area, and emits
 * ONEKEY_GET_AWARDS when the player collects.
 */
#include "view/ui/oneKeyBranch/PanelZXAward.h"

#include "model/drop/RGetDropItem.h"
#include "ui/award/ItemShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "view/ui/oneKeyBranch/OneKeyBranchUI.h"

namespace oneKeyBranch {
namespace {

constexpr Size kArea{530, 160};
constexpr Point kAreaAt{20, 60};
constexpr double kAcross = 180;
constexpr double kDown = 75;
constexpr int kPerRow = 3;

}  // namespace

PanelZXAward::PanelZXAward() : RSprite(true) {
  const auto& sheet = OneKeyBranchUI::getInstance().bigImages();
  if (!sheet) return;
  addPicture({20, 10}, sheet, "获得奖励");
  cells_ = make<RSprite>(true);
  scroller_ = addAt<SVSimpleScroll>(kAreaAt, kArea.width, kArea.height, cells_);
  addAt<PBmpButton>({200, 224}, sheet, "领取奖励", [this] { emit(OneKeyBranchUI::ONEKEY_GET_AWARDS); });
}

void PanelZXAward::setData(const DropList& drops) {
  if (!cells_ || drops.empty()) return;
  cells_->disposeChildren();
  for (size_t i = 0; i < drops.size(); ++i) {
    const auto drop = RGetDropItem::getDropItem(drops[i]);
    if (!drop) continue;
    // The fifth drop, i = 4, stands in column 1 of row 1, at 180, 75. A skipped drop still uses up
    // its index and leaves a gap.
    const auto cell = cells_->addAt<ItemShow>({kAcross * (i % kPerRow), kDown * (i / kPerRow)}, drop, 3);
    cell->setScale(0.8);
  }
  // Rows are rounded up: seven drops give (7 + 2) / 3 = 3 rows, a height of 225.
  static_cast<SVSimpleScroll&>(*scroller_).updateContentHeight(kDown * ((drops.size() + kPerRow - 1) / kPerRow));
}

}  // namespace oneKeyBranch
