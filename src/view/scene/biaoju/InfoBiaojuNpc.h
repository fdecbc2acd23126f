// One guard for hire, with the fighter whose bust, attributes and skills the hire panel shows.
#pragma once

#include "model/tb/Columns.h"

struct NPCTb;

struct InfoBiaojuNpc {
  explicit InfoBiaojuNpc(const Value& entry);

  int id = 0;
  int fight_npc = 0;
  int figure = 0;
  std::string name;
  int min_level = 0;
  int max_level = 0;
  int color = 0;  // 1 to 6; sent with a hire.
  int cost_social_exp = 0;
  int cost_gold = 0;
  int battle = 0;
  Ref<NPCTb> npcTb;  // Empty when the fighter has no row.
};
