/*
 * Draws a wandering entry as the first leaf of its drop, with a tip and a hidden mark that the
 * reward list switches on.
 */
#include "view/ui/yunyou/YunyouItemBox.h"

#include "model/drop/PGetDropArray.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/story/YunYouTb.h"
#include "view/ui/yunyou/YunYouUI.h"
#include "view/ui/yunyou/YunyouTips.h"

namespace {

constexpr Point kMarkAt{20, 20};

}  // namespace

YunyouItemBox::YunyouItemBox(int id) : ItemDropDataBox(std::nullopt, 0, 0, 2, true, false), id(id) {
  // An id without a table row leaves the icon empty and without a tip, but the mark is still made,
  // so show() and getShow() work.
  const auto entry = getTb<YunYouTb>(id);
  if (entry) {
    const DropList leaves = PGetDropArray::getDropArray(entry->itemId);
    // A find shows how much of it the entry gives, as a turned box does.
    if (!leaves.empty()) {
      updateData(leaves.front());
      showAmount(leaves.front().num);
    }
    setTipsFun([entry] { return YunyouTips::getInstance().open(entry); });
  }
  mark_ = addChild(YunYouUI::getInstance().getB("else/induce_true"));
  mark_->setPosition(kMarkAt);
  mark_->setVisible(false);
}

void YunyouItemBox::show(bool visible) { mark_->setVisible(visible); }

// YunyouReward::updateStatus() asks this so that an entry obtained twice marks two boxes instead
// of one box twice.
bool YunyouItemBox::getShow() const { return mark_->visible(); }
