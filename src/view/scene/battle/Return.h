// The way back from a battle to the feature that started it.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"

struct InfoPKBattleData;

struct Opening {
  std::string key;
  Value data = nullptr;
};

// A scene, and for some battle types a panel on it. An unknown type leads to the home city.
std::vector<Opening> wayBack(const std::string& battleType, const Value& startData, bool isWin);

// Goes that way, which closes the battle scene.
void Return(const std::string& battleType, const Value& startData, const InfoPKBattleData& report);
