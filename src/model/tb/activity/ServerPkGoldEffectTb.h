// The price and the tournament bonus of the n-th gold support.
#pragma once

#include "model/tb/TbResourceManager.h"
#include "model/tb/activity/SupportEffect.h"

struct ServerPkGoldEffectTb : SupportEffect {
  static constexpr Table kTable = TbResourceManager::TB_SERVER_PK_GOLD_EFFECT;

  explicit ServerPkGoldEffectTb(const Value& row = {}) : SupportEffect(row) {
    copyColumns(row, CopyRule::Direct, {{"num", num}, {"need_gold", need_gold}});
  }

  // Becomes the row of exactly that count, or empty.
  bool setNum(double count) {
    *this = ServerPkGoldEffectTb(TbResourceManager::getRow({kTable.name, "num"}, count));
    return hasData;
  }

  double num = 0;
  double need_gold = 0;
};
