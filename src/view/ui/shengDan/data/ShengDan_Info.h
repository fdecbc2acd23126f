// The Christmas tree's state: the server's blessing points, the colours reached and their awards, the player's
// candies, contribution and place, and the short ranking.
#pragma once

#include <map>
#include <string>

#include "model/drop/DropRecord.h"
#include "platform/data/Value.h"

struct ShengDan_ColorsTree {
  ShengDan_ColorsTree() = default;
  explicit ShengDan_ColorsTree(const Value& entry);

  int colors = 0;
  int reward_id = 0;
  int bless_point = 0;
  int receive_status = 0;
  DropList reward;
};

struct ShengDan_Info {
  static constexpr int kTopColor = 5;

  explicit ShengDan_Info(const Value& content);

  // The colour of that number; the top colour when the table lacks it.
  const ShengDan_ColorsTree& getColorTree(int colors) const;
  // How full the bar toward the next colour stands, 0 to 1.
  double progress() const;

  int open = 0, award = 0, can_receive = 0, start_level = 0;
  std::string start_time, end_time, settlement_time;
  double reward_starttime = 0, reward_endtime = 0;
  int contribution_min = 0, candy_num = 0, curr_rank = 0, contribution = 0, bless_exp = 0, all_colors = 0,
      all_bless_exp = 0;
  Value rank_info;
  Value all_server_reward;

 private:
  std::map<int, ShengDan_ColorsTree> colorMap_;
};
