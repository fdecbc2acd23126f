/*
 * Turns the server's reply into typed fields and a map of colours by number, from which the panel
 * looks up a colour's award and the bar's fill. The map is built once, in the constructor, and
 * both lookups only read it.
 */
#include "view/ui/shengDan/data/ShengDan_Info.h"

#include <algorithm>

ShengDan_ColorsTree::ShengDan_ColorsTree(const Value& entry)
    : colors(entry["colors"].toInt()),
      reward_id(entry["reward_id"].toInt()),
      bless_point(entry["bless_point"].toInt()),
      receive_status(entry["receive_status"].toInt()),
      reward(entry["reward"]) {}

ShengDan_Info::ShengDan_Info(const Value& content)
    : open(content["open"].toInt()),
      award(content["award"].toInt()),
      can_receive(content["can_receive"].toInt()),
      start_level(content["start_level"].toInt()),
      start_time(content["start_time"].toString()),
      end_time(content["end_time"].toString()),
      settlement_time(content["settlement_time"].toString()),
      reward_starttime(content["reward_starttime"].toNumber()),
      reward_endtime(content["reward_endtime"].toNumber()),
      contribution_min(content["contribution_min"].toInt()),
      candy_num(content["candy_num"].toInt()),
      curr_rank(content["curr_rank"].toInt()),
      contribution(content["contribution"].toInt()),
      bless_exp(content["bless_exp"].toInt()),
      all_colors(content["all_colors"].toInt()),
      all_bless_exp(content["all_bless_exp"].toInt()),
      rank_info(content["rank_info"]),
      all_server_reward(content["all_server_reward"]) {
  // The table counts from 1: its first entry is never a colour.
  for (size_t index = 1; index < all_server_reward.size(); ++index) {
    ShengDan_ColorsTree tree(all_server_reward[index]);
    // Should two entries carry the same colour number, the later one stays.
    colorMap_[tree.colors] = tree;
  }
}

const ShengDan_ColorsTree& ShengDan_Info::getColorTree(int colors) const {
  static const ShengDan_ColorsTree kNone;
  if (const auto found = colorMap_.find(colors); found != colorMap_.end()) return found->second;
  const auto top = colorMap_.find(kTopColor);
  return top != colorMap_.end() ? top->second : kNone;
}

double ShengDan_Info::progress() const {
  const ShengDan_ColorsTree& next = getColorTree(all_colors + 1);
  double done = all_bless_exp;
  double span = next.bless_point;
  // With no colour reached the bar starts from 0 points; looking up colour 0 would fall back to
  // the top colour and subtract its points. Otherwise it runs between two colours: 300 points for
  // the last, 500 for the next and 350 gathered give 50 / 200 = 0.25.
  if (all_colors > 0) {
    const int before = getColorTree(all_colors).bless_point;
    done -= before;
    span -= before;
  }
  // Past the top colour the lookup of 6 returns colour 5 again, so the span is 0 and the bar is
  // full.
  if (span <= 0) return 1;
  return std::clamp(done / span, 0.0, 1.0);
}
