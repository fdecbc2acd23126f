// The body that explains a suit: the pieces worn, and the bonuses for their number, refine grade and wash stars.
#pragma once

#include "model/item/InfoTaozhuang.h"
#include "model/tb/item/TaozhuangTb.h"
#include "ui/tips/TipsRow.h"

class TipsTaozhuangElement : public TipsRow<InfoTaozhuang> {
 private:
  struct BonusGroup;

  void fill(const Ref<InfoTaozhuang>& suit) override;
  void stackWornPieces(const InfoTaozhuang& suit);
  void stackBonuses(const InfoTaozhuang& suit, const BonusGroup& group);
};
