/*
 * Draws one cell from its record and, when the icon asks for its tip, fills the shared tooltip
 * with the cell's data at that moment, so a reused cell does not show an earlier item.
 */
#include "view/ui/bag/PackMatterBox.h"

#include "model/item/InfoEquip.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "view/ui/bag/TipsPack.h"

namespace {

constexpr int kIconClass = 4;
constexpr int kHighestPlainGrade = 8;
constexpr double kEmptyAlpha = 0.5;

}  // namespace

PackMatterBox::PackMatterBox(const Ref<TipsPack>& tips) : icon_(add<ItemMatterTbBox>(nullptr, 0, 0, kIconClass)) {
  icon_->setTipsFun([this, tips]() -> Ref<BasicTips> {
    tips->showItem(data());
    return tips;
  });
}

void PackMatterBox::render() {
  const Ref<InfoPackItem> item = record_.value_or(nullptr);
  setAlpha(item ? 1 : kEmptyAlpha);
  icon_->setMouseEnabled(static_cast<bool>(item), InputOff::kEmpty);
  icon_->updateTb(item ? item->matterTb : nullptr);
  icon_->showOwnNum(item ? item->ownNum : 0);

  const auto piece = item.as<InfoEquip>();
  icon_->setDuanVisible(static_cast<bool>(piece));
  if (piece) icon_->setDuan(piece->duan);
  // Grade 8 still stops the effect and 9 plays it. An empty or non-equipment cell takes the stop
  // branch too, which clears what the last record left running.
  piece && piece->duan > kHighestPlainGrade ? icon_->playMC() : icon_->stopMC();
}
