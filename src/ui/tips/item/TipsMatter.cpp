/*
 * Stacks the item rows once, then on each showing offers the suit only after the base has
 * unwrapped the last one.
 */
#include "ui/tips/item/TipsMatter.h"

#include "model/tb/item/MatterTb.h"
#include "ui/tips/item/TipsMatterBasic.h"

TipsMatter::TipsMatter() {
  const auto rows = addScrollingBody()->append<TipsMatterBasic>();
  rows->addHead();
  rows->addXilianStar();
  rows->addDetails();
}

void TipsMatter::prepareShow() {
  TipsMatterTaozhuang::prepareShow();
  offerSuitOf(data().as<MatterTb>());
}
