// How a battle ended, told from the left side.
#pragma once

#include "platform/data/Value.h"

struct InfoBattleResult {
  // `result` is the report's member of that name.
  explicit InfoBattleResult(const Value& result)
      : isWin(result["who_win"].toInt() == 0),
        isDraw(result["is_draw"].toInt() == 1),
        leftHp(result["hp"][0]["hp_balance"].toNumber()),
        leftMaxHp(result["hp"][0]["hp_all"].toNumber()) {
    if (result["hp"].size() != 2) return;
    rightHp = result["hp"][1]["hp_balance"].toNumber();
    righMaxHp = result["hp"][1]["hp_all"].toNumber();
  }

  bool isWin = false;
  bool isDraw = false;
  double leftHp = 0, leftMaxHp = 0, rightHp = 0, righMaxHp = 0;
};
