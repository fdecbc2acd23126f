/*
 * Stacks the stricter of the two level demands: 30 and 45 print 45.
 */
#include "ui/tips/item/TipsMatterLevel.h"

#include <algorithm>

#include "ui/tips/item/ItemTipParts.h"

void TipsMatterLevel::fill(const Ref<MatterTb>& item) {
  stackText(ItemTipParts::levelLine(std::max(item->need_user_level, item->need_user_npc_level)));
}
