// The tournament bonus of one band of support counts, from `start` up to but without `end`.
#pragma once

#include "model/tb/TbResourceManager.h"
#include "model/tb/activity/SupportEffect.h"

struct ServerPkEffectTb : SupportEffect {
  static constexpr Table kTable = TbResourceManager::TB_SERVER_PK_EFFECT;

  explicit ServerPkEffectTb(const Value& row = {}) : SupportEffect(row) {
    copyColumns(row, CopyRule::Direct, {{"level", level}, {"start", start}, {"end", end}});
  }

  // Becomes the band that holds the count, or empty.
  bool setNum(double count) {
    *this = ServerPkEffectTb(TbResourceManager::getFirstRow(
        R"(SELECT * FROM t_system_serverpk_effect WHERE start <= ? AND "end" > ?)", {count, count}));
    return hasData;
  }

  int level = 0;
  double start = 0;
  double end = 0;
};
