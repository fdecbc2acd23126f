// A fighter of a battle report, as its head lists it, and how it stands while the report plays.
#pragma once

#include <string>
#include <vector>

#include "model/battle/InfoBuffData.h"
#include "platform/base/Ref.h"

struct InfoNpc;
struct SkillTb;
struct XinfaTb;

struct InfoNPCData : RefCounted {
  explicit InfoNPCData(const Value& fighter);
  ~InfoNPCData() override;

  // Takes the life and qi with which a bout begins.
  void update(const InfoNpc& state);
  bool isBoss() const { return type == 5 || type == 6; }
  // Sorts the living first.
  int dieIndex() const { return isDie ? 1 : 0; }

  std::string name;        // Chosen by a player: escape it for html.
  std::string iconID;      // Safe in a path.
  std::string actionName;  // The animation archive; empty for a fighter without a table row.
  int id = 0;
  int order = 0;  // The side: 0 left, 1 right.
  int level = 0, type = 0, sysNpcID = 0, color = 0, rate = 0, power = 0;
  int defense = 0, attack = 0, bone = 0, shenfa = 0, inForce = 0;
  int position = 0;  // 1 to 3 in the line-up; it selects the pet.
  int extra_hp = 0;  // From the pet's potential.
  double zsHP = 0;   // Life at the start of the battle.
  Ref<XinfaTb> xinfa;
  std::vector<InfoBuffData> specialBuff;
  std::vector<int> skillRate;
  std::vector<Ref<SkillTb>> skillList;  // With an empty Ref for a skill that the table lacks.

  // While the report plays.
  double hp = 0, maxHp = 0, zhenqi = 0, maxZhenqi = 0;
  bool isNew = false;
  bool isDie = false;
};
