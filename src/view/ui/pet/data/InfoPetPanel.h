// The pet page as the server sends it when the pet window opens: the player's pets, the line-up's disciples, and the
// prices and stocks that the tabs show.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"

class Value;
struct InfoDiziNpc;
struct InfoPet;

// One soul stone that the player holds. The soul tab keeps a reference to the one chosen, whose count a feeding lowers.
struct PetSoulStone : RefCounted {
  int id = 0;
  std::string type;
  int num = 0;
};

struct InfoPetPanel : RefCounted {
  // What feeding one stone of a grade costs and gives.
  struct HunResource {
    int color = 0;
    int need_xishou = 0;               // Talismans.
    std::pair<int, int> up_num{0, 0};  // The least and the most soul experience.
  };

  explicit InfoPetPanel(const Value& content);

  std::vector<Ref<InfoPet>> un_battle;
  std::vector<Ref<InfoPet>> in_battle;
  std::vector<Ref<InfoDiziNpc>> dizi;

  int shoudan = 0;                        // Beast pills owned.
  std::vector<int> star_need_matter_num;  // Cost of one training of the kinds 1, 2 and 3.
  std::vector<int> star_add_exp;          // Its experience.
  std::vector<int> open_hill;             // Hills the player has opened.
  std::map<int, int> color_up_condition;  // Grade to the hill that it needs.
  std::map<int, int> pet_position_open;   // Line-up position to the level that opens it.
  double position_match_add = 0;          // Ratios: 0.1 is shown as 10%.
  double position_all_match_add = 0;
  int xishoufu_matter_id = 0;  // The soul talisman.
  int xishoufu_num = 0;
  std::vector<HunResource> add_hun_resource;
  std::vector<Ref<PetSoulStone>> user_hun_info;
  double special_hun_add = 0;  // Extra soul bonus of the pet's bias attribute.
  int rename_cost_gold = 0;
  int now_num = 0, total_num = 0;                 // Pets owned, and how many may be kept.
  int shoudan_max_times = 0, gold_max_times = 0;  // Potential trainings allowed with pills and with gold.
};
