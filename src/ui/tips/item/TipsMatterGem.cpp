/*
 * Stacks the sockets under a title, then one tight line per set gem; an item without gem
 * information gets nothing.
 */
#include "ui/tips/item/TipsMatterGem.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "ui/tips/item/ItemTipParts.h"

void TipsMatterGem::fill(const Ref<MatterTb>& item) {
  if (!TipsElementsTools::equipHasGemInfo(*item)) return;
  stackLine();
  stackTitle(Lan::t(ItemTipParts::kSocketsTitle, RTipsData::COLOR_HTML_YELLOW));
  stack(ItemTipParts::makeSockets(*item));
  for (const auto& gem : ItemTipParts::setGems(*item)) {
    // The gem's own colour replaces the helper's white.
    stackTight(TipsElementsTools::getWhiteTxt(gem->description()))->setColor(RTools::getTipsTFColor(gem->colors));
  }
}
