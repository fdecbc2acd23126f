/*
 * Builds an InfoTaozhuang with an empty list of pieces from the suit id when the tooltip is about
 * to show.
 */
#include "ui/tips/suit/TipsTaozhuang.h"

#include "model/tb/item/MatterTb.h"
#include "ui/tips/suit/TipsTaozhuangElement.h"

TipsTaozhuang::TipsTaozhuang() { addScrollingBody()->append<TipsTaozhuangElement>(); }

void TipsTaozhuang::prepareShow() {
  element()->update(make<InfoTaozhuang>(data().value().toInt(), std::vector<Ref<MatterTb>>(), false, 1));
}
