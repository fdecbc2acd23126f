/*
 * Stacks a title and the description turned to markup, without a condition, so every item gets
 * both.
 */
#include "ui/tips/item/TipsMatterDesc.h"

#include "core/Lan.h"
#include "model/rtools/Markup.h"
#include "ui/tips/item/ItemTipParts.h"

void TipsMatterDesc::fill(const Ref<MatterTb>& item) {
  stackTight(TipsElementsTools::getTitleTxt(Lan::t(ItemTipParts::kDescriptionTitle)));
  stackText(RTools::changeToHtmlTxt(item->description()));
}
