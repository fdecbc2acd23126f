/*
 * Stacks the shared price line whatever the price, zero included.
 */
#include "ui/tips/item/TipsMatterPrice.h"

#include "ui/tips/item/ItemTipParts.h"

void TipsMatterPrice::fill(const Ref<MatterTb>& item) { stackText(ItemTipParts::priceLine(item->price)); }
