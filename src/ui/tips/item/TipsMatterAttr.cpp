/*
 * Stacks a line, a title and the maximum attributes for equipment, and nothing for other items.
 */
#include "ui/tips/item/TipsMatterAttr.h"

#include "core/Lan.h"
#include "ui/tips/item/ItemTipParts.h"

void TipsMatterAttr::fill(const Ref<MatterTb>& item) {
  if (!item->isEquip()) return;
  stackLine();
  stackTight(TipsElementsTools::getTitleTxt(Lan::t(ItemTipParts::kAttributesTitle)));
  stackText(item->getMaxAttributes());
}
