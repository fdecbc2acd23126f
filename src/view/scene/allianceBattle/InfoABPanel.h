// The city battle's snapshot: the five cities, the alliances fighting, the player's own record and the members
// stationed in each city. Built from the entry answer, then changed in place by the pushes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/Value.h"

// Ten-thousandths to whole percent, the fraction cut.
inline int percentOf(int tenThousandths) { return tenThousandths / 100; }

struct InfoABCity {
  explicit InfoABCity(const Value& record) { update(record); }
  void update(const Value& record);
  void countUpdate() {
    if (state_cd > 0) --state_cd;
  }

  int city_id = 0, alliance_id = 0, total_num = 0, max_num = 0;
  int city_state = 0;  // 0 empty, 1 protected, 2 contested, 3 forced clearing.
  int state_cd = 0, city_color = 0, color_cd = 0;
  int color_add_user_rank = 0, color_add_alliance_rank = 0;
  int city_add_attr = 0, num_city_add_attr = 0;
  Value last_win_uid, last_state_time, last_color_time;
};

struct InfoABMy {
  explicit InfoABMy(const Value& record) { update(record); }
  void update(const Value& record) {
    updateCD(record);
    updateOther(record);
  }
  void updateCD(const Value& record);
  // Every field but the cooldowns; the city held so far moves into prev_city_id.
  void updateOther(const Value& record);
  void countUpdate();

  int uid = 0, zm_icon = 0, alliance_id = 0;
  std::string zm_name;
  int city_id = 0, prev_city_id = 0;
  int attr_add = 0, num_attr_add = 0;
  Value last_battle_time, last_add_city_attr_time;
  int battle_rank = 0, power_point = 0, fight_cd = 0, add_city_attr_cd = 0;
};

struct InfoABTopAlliance {
  explicit InfoABTopAlliance(const Value& record) { update(record); }
  void update(const Value& record);

  int alliance_id = 0;
  std::string alliance_name;
  int alliance_level = 0, total_apply = 0, apply_rank = 0, battle_rank = 0, get_award = 0;
};

struct InfoABCityMember {
  explicit InfoABCityMember(const Value& record);

  int uid = 0, zm_icon = 0, alliance_id = 0, city_id = 0, attr_add = 0, power_point = 0;
  std::string zm_name;
  Value last_battle_time;
};

struct InfoABAllEndAward {
  explicit InfoABAllEndAward(const Value& record);

  struct AllianceAward {
    int alliance_id = 0, alliance_rank = 0, battle_rank = 0;
    std::string alliance_name;
    Value alliance_top_drop;
  };
  struct Member {
    int rank_in_alliance = 0, battle_rank = 0, add_honor = 0;
    std::string zm_name;
  };

  int battle_rank = 0, rank_in_all = 0, alliance_id = 0;
  Value my_drop, top_drop;
  std::vector<AllianceAward> alliance_top_award;
  std::vector<Member> my_alliance;
  int my_alliance_rank = 0, my_alliance_jifen = 0;
};

class InfoABPanel {
 public:
  static constexpr int kCities = 5;

  explicit InfoABPanel(const Value& answer);

  void countUpdate();
  // Highest points first.
  std::vector<const InfoABTopAlliance*> getAllianceList() const;
  // Highest combat power first; a new list each time.
  std::vector<InfoABCityMember> getMemberList(int city_id) const;
  void updateCityInfo(const Value& record);
  void updateAllianceList(const Value& list);
  void updateCityMember(int city_id, const Value& record, bool isAdd);
  void updateCityMemberList(int city_id, const Value& list);

  const InfoABCity* city(int id) const;
  const InfoABTopAlliance* alliance(int id) const;
  // The points or contribution that capturing a city at its colour brings, from one of the two tables.
  static int winTable(const Value& table, int cityId, int color);

  std::map<int, InfoABCity> all_city;
  std::map<int, InfoABTopAlliance> top8_alliance;
  InfoABMy my_info{Value()};
  std::map<int, std::vector<InfoABCityMember>> all_member;
  double now_time = 0;
  int max_add_attr = 0, per_add_attr = 0, num_max_add_attr = 0, num_per_add_attr = 0, support_add_rank = 0;
  Value support_need_source, clear_need_source;
  int protect_time = 0, clear_cd_matter = 0, start_cd = 0, state = 0, sec = 0, alliance_id = 0;
  std::string alliance_name;
  Value win_add_alliance_rank, win_add_user_rank;
};
