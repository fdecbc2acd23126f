// The ladder's state from its login answer: the side panels' counters, the reports and the cliff's players.
#pragma once

#include "view/scene/huashanTop/LadderRecords.h"

struct HuaShanTopData {
  static constexpr int kLeastEntries = 6;

  void update(const Value& reply);

  LfData lf_data;
  BotData bot_data;
  std::vector<PlayerData> npc_data;
};
