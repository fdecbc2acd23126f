// The head of a battle report: its fighters, pets, statistics, background and buff icons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/battle/BattleStatistics.h"
#include "model/battle/InfoNPCData.h"

struct PetInfo;

struct InfoLoadData {
  struct BuffIcon {
    int id = 0;
    std::string icon_id;  // Safe in a path.
  };

  explicit InfoLoadData(const Value& head);
  ~InfoLoadData();

  // Each gives nothing when there is no such thing. Both sides may use the same id.
  Ref<InfoNPCData> getNpcData(int id, int order) const;
  Ref<PetInfo> petOf(const InfoNPCData& fighter) const;
  const FighterStatistics* getNpcstatistics(int id, bool isLeft) const;
  const FighterStatistics* getNpcIndexStatistics(int index, bool isLeft) const;
  std::string getBuffIcon(int id) const;

  std::vector<Ref<InfoNPCData>> npcList;
  std::array<Ref<PetInfo>, 4> leftPetInfo, rightPetInfo;  // By line-up position, from 1.
  int version = 0;
  std::vector<BattleStatistics> pk_statistics;  // Left and right, or empty.
  int bgID = 0;
  std::string cartColor;  // Names the cart on the escort background. Safe in a path.
  std::vector<BuffIcon> buff;
};
