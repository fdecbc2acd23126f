// A formation that the player has opened. The panels share the record and change it in place.
#pragma once

#include <optional>

#include "model/tb/formation/FormationStarTb.h"
#include "model/tb/formation/FormationTb.h"
#include "platform/base/Ref.h"
#include "view/scene/formation/model/ZFEffect.h"

// A position on which a disciple stands.
struct NpcInfo {
  int pos = 0;
  std::string name;
  int level = 0;
  int star = 0;
};

struct FormationInfo {
  struct Assist {
    int id = 0;  // 0 for an empty slot.
    std::optional<ZFEffect> effect;
  };

  const NpcInfo* npcAt(int position) const;
  // None empties the position.
  void place(int position, std::optional<NpcInfo> disciple);

  int formation_id = 0;
  int formation_level = 0;
  int formation_exp = 0;
  double formation_effect = 0;  // The level's bonus, as a fraction.
  std::vector<NpcInfo> npc_info;
  std::array<Assist, 2> assists;
};

struct OpenFormation : RefCounted {
  // The card that leads to the discovery poses as a formation.
  static constexpr int kDiscoveryId = 1016;
  static constexpr int kDiscoveryType = 4;
  static constexpr int kLargestType = 7;  // Only these take assists, and they never assist.

  OpenFormation() = default;
  explicit OpenFormation(const Value& entry);

  void updateStar(int count);
  // Fills or empties slot 1 or 2, and moves the totals by `share` of the bonuses that come and go.
  void setAssist(int slot, const FormationInfo::Assist& assist, double share);

  int id = 0;
  int star = 0;
  int type = 0;          // The number of positions.
  int main_id = 0;       // The formation that this one assists.
  bool is_open = false;  // In use.
  Ref<FormationTb> formationTb;
  Ref<FormationStarTb> formationStarTb;
  ZFEffect effect;  // The totals.
  FormationInfo formationInfo;
};

using FormationList = std::vector<Ref<OpenFormation>>;

// Empty when the table has no such row.
Ref<FormationStarTb> formationStarRow(int formationId, int star);
std::string formationName(int formationId);

// The cards of the list panel in their order, led by the discovery card while there is something left to discover.
FormationList listedFormations(FormationList opened);
// Those that may go into a slot of a main formation, led by the one that is in it.
FormationList offeredAssists(FormationList opened, int mainId, int currentAssistId);
