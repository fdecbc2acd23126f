// One disciple, built from the server's disciple object and changed in place by later answers.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct XinjinTb;

// What the next refinement of the growth rate costs.
struct InfoGrowRateStatus {
  void update(const Value& data);

  int pro_cost = 0;  // Hero souls.
  int pro_cost_gold = 0;
  int pro_update = 0;
  int max = 0;       // Progress needed for the next star.
  int res_type = 0;  // Colour 1 to 5 of the souls.
};

// One condition of a combination bonus.
struct InfoDiziMatch {
  enum Combination { kAll = 0, kAny = 1 };

  explicit InfoDiziMatch(const Value& data);

  std::vector<int> idList;
  std::vector<int> is_matchList;  // The server's flag for each id: 1 met.
  int type = kAll;
  int buff_id = 0;  // The bonus that it opens.
};

struct InfoDiziNpc : RefCounted {
  static constexpr int kSectLeader = 1;  // The `type` of the player's own figure.
  static constexpr int kGoldQuality = 7;
  static constexpr int kTopRate = 3;

  using Matches = std::vector<InfoDiziMatch>;

  explicit InfoDiziNpc(const Value& data) { update(data); }

  // Takes a whole disciple object; a missing or empty one changes nothing.
  void update(const Value& data);
  void xinjinUpdate(int stateLevel, int stateExp);

  std::string getIconURL() const;
  std::string getBustsURL() const;
  int lastSmart() const { return maxSmart - smart; }
  int zhanli() const;  // Combat power.

  // Keeps the flags of `match_equip` in step when an item is put on or taken off.
  void setEquipMatch(int systemID, bool isMatch);
  void setHasZhuangbei(bool flag) { has_zhuangbei = flag; }
  void setHasSkill(bool flag) { has_skill = flag; }
  void setHasXinfa(bool flag) { has_xinfa = flag; }

  int npcID = 0;        // The player's own id of the disciple; other answers call it "user_npc_id".
  int systemNpcID = 0;  // Its NPCTb.
  std::string npcName;
  std::string iconID;
  int type = 0;
  bool specialStatus = false;
  int position = 0;        // In the line-up, 1 to 3; 0 outside.
  int location_value = 0;  // The formation that it cheers on; 0 for none.
  int level = 0, exp = 0;
  int tired = 0, maxTired = 0;
  int colors = 0;

  double hp = 0;
  int attack = 0, defense = 0, shenfa = 0, bone = 0, inForce = 0;
  static constexpr int kAttributes = 6;
  // In the order in which the screens list them: life, attack, defence, agility, constitution, inner force.
  std::array<double, kAttributes> attributes() const {
    return {hp, double(attack), double(defense), double(shenfa), double(bone), double(inForce)};
  }
  Value alliance_attr;          // The alliance's bonus, keyed "hp", "attack" and "defense".
  int smart = 0, maxSmart = 0;  // Comprehension taken by its skills, and its limit.
  int skillWay = 0;
  double skillBing = 0, skillNei = 0, skillWai = 0;
  int special_buff_id = 0;  // The special trait.

  double rate = 0;                                       // Growth stars.
  int proRate = 0;                                       // Progress towards the next.
  std::optional<InfoGrowRateStatus> infoGrowRateStatus;  // None at the top rate.
  std::vector<int> growRateListArray;                    // Progress needed for each star.

  // Mind-state and inner art.
  int xinjing_level = 0, xinjing_exp = 0;
  int xinjinMaxLevel = 0;  // The highest that its quality allows.
  Ref<XinjinTb> xinjinTb, xinjinNextTb;
  int xinfa_max = 0, xinfa_valid = 0;  // The art held, and the level of it that is in force.

  int has_zhuangbei = 0, has_skill = 0, has_xinfa = 0;

  // Its combination bonuses in display order, and the conditions that open them.
  std::vector<int> dizi_buff;
  Matches match_dizi, match_skill, match_equip, match_attr, match_rate;
  Matches match_pet, match_pet_2, match_xilian_1, match_xilian_2;

 private:
  void updateGrowth(const Value& data);
  void updateMatch(const Value& data);
};
