// The records of the mountain-top ladder: the players on the cliff, the counters of the side panels, the own reports,
// the line-ups of a challenge and the bands of the rank awards.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"

// One entry of the cliff; an empty one, made from nothing, stands for a bare piece of rock.
struct PlayerData {
  PlayerData() = default;
  explicit PlayerData(const Value& row)
      : uid(row["uid"].toInt()),
        zm_name(row["zm_name"].toString()),
        level(row["level"].toInt()),
        rank(row["rank"].toInt()),
        zm_icon_id(row["zm_icon_id"].toInt()),
        extra_award(row["extra_award"].toInt()),
        data(row.isNull() ? Value() : row) {}

  bool empty() const { return data.isNull(); }

  int uid = 0;
  std::string zm_name;
  int level = 0;
  int rank = 0;
  int zm_icon_id = 0;
  int extra_award = 0;  // 0 none, 1 credit, 2 silver.
  int index = -1;       // The slot, 1 to 4, on its piece of rock.
  Value data;
};

struct LfData {
  void update(const Value& reply);

  int pk_num = 0;
  int cd_time = 0;
  int last_rank = 0;
  int is_receive = 0;
  int power = 0;
  int is_cd = 0;
};

struct BotReportData {
  explicit BotReportData(const Value& row)
      : att_user_id(row["att_user_id"].toInt()),
        att_user(row["att_user"].toString()),
        att_level(row["att_level"].toInt()),
        win(row["win"].toInt()),
        is_change(row["is_change"].toInt()),
        report_id(row["report_id"].toInt()) {}

  int att_user_id;
  std::string att_user;
  int att_level;
  int win;
  int is_change;
  int report_id;
};

struct BotData {
  void update(const Value& reply);

  int rank = 0;
  int getaward_time_left = 0;
  Value drop;
  int cur_box = 0;
  Value::List award_range;
  std::vector<BotReportData> report;
};

// One fighter of a challenge's line-ups.
struct PkPlayerData {
  explicit PkPlayerData(const Value& npc)
      : user_npc_name(npc["user_npc_name"].toString()),
        colors(npc["colors"].toInt()),
        level(npc["level"].toInt()),
        icon_id(npc["icon_id"].toInt()),
        position(npc["position"].toInt()) {}

  std::string user_npc_name;
  int colors;
  int level;
  int icon_id;
  int position;  // 1 to 3.
  bool isRight = false;
};

struct PkGroupData {
  int my_uid = 0;
  int enemy_uid = 0;
  std::vector<PkPlayerData> lf_List;
  int lf_power = 0;
  std::vector<PkPlayerData> rt_list;
  int rt_power = 0;
};

struct InfoHuashanTopRankAward {
  explicit InfoHuashanTopRankAward(const Value& entry)
      : award(entry["award"]), minNum(entry["min_num"].toInt()), maxNum(entry["max_num"].toInt()) {}

  Value award;  // A drop record.
  int minNum;
  int maxNum;
};

struct InfoHuashanTopRank {
  explicit InfoHuashanTopRank(const Value& row);

  int fromRank;
  int toRank;
  int boxType;
  std::vector<InfoHuashanTopRankAward> awardList;
};

// The rows of a list that are not null, in order: the hero ranking and the own reports leave gaps. None for no list.
std::vector<Value> presentRows(const Value& rows);
