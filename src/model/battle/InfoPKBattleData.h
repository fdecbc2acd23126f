// A battle report: the server has fought the battle, and the client only replays it. Side 0 is the left one.
#pragma once

#include "model/battle/InfoBattleData.h"
#include "model/battle/InfoBattleResult.h"
#include "model/battle/InfoLoadData.h"

struct InfoPKBattleData : RefCounted {
  // Empty for a report that lacks a required part, or in which a bout names a fighter that the head does not list.
  static Ref<InfoPKBattleData> parse(const Value& report);
  // Throws MalformedReport.
  explicit InfoPKBattleData(const Value& report);

  int boutCount() const { return static_cast<int>(battleData.size()); }
  // The head's record of a bout's fighter; there always is one.
  Ref<InfoNPCData> recordOf(const InfoNpc& state) const { return loadData.getNpcData(state.id, state.order); }
  // Sets `isDie` of every fighter as it is when that bout begins.
  void markFallen(int boutIndex);

  InfoLoadData loadData;
  std::vector<InfoBattleData> battleData;
  InfoBattleResult result;
  Value award;  // "user" (resource word to amount) and "drop" (a list of drop records).
  int version = 0;
};
