/*
 * Unpacks the hall's answer into plain fields, per-grade tables and whatever result or dice game
 * is still open. The constructor reads in one pass and leaves the unfinished part to
 * readUnfinished. Cooldowns arrive as seconds left but are kept as moments on the loop's clock, so
 * cooldown() counts down without a timer.
 */
#include "model/recruit/NowRecruitBasicInfo.h"

#include <algorithm>
#include <cmath>

#include "model/tb/Columns.h"
#include "platform/base/Loop.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"

NowRecruitBasicInfo::NowRecruitBasicInfo(const Value& content) : resource(content["resource"]) {
  copyColumns(content, CopyRule::Direct,
              {{"tequan_2", tequan},
               {"tequan_1", tequan1},
               {"free_tequan", free_tequan},
               {"win_cost_gold", win_cost_gold},
               {"onkey_win_resource", onkey_win_resource},
               {"recruit_5_open_lv", recruit_5_open_lv},
               {"leave_count", leave_count},
               {"leave_count_red", leave_count_red}});
  // Grades are the array indexes; 0 and green are not read and keep their initial values.
  for (int grade = Soul::kBlue; grade <= Soul::kRed; ++grade) {
    const Value& prices = content["recruit_all_type"][grade];
    recruit_all_type[grade] = {prices[0].toInt(), prices[1].toInt()};
    recruit_need_silver[grade] = content["recruit_need_silver"][grade].toInt();
    onekey_cost_silver[grade] = content["onkey_cost_silver"][grade].toInt();
    onkey_win_cost_gold[grade] = content["onkey_win_cost_gold"][grade].toInt();
    // The rate already in the field serves as the fallback, 200 for purple for instance.
    xiake_exchange[grade] = content["xiake_exchange"][grade].toInt(xiake_exchange[grade]);
  }
  for (const Value& event : content["is_activity"])
    is_activity.push_back({event["type"].toInt(), event["npc_id"].toInts(), event["cd_time"].toString()});

  const Value& recruit = content["recruit"];
  xiakeling = recruit["xiakeling"].toInt();
  setCooldown(Soul::kBlue, recruit["xkzm_time"].toInt());
  setCooldown(Soul::kPurple, recruit["dxzm_time"].toInt());
  setCooldown(Soul::kOrange, recruit["hxyj_time"].toInt());
  readUnfinished(content);
}

void NowRecruitBasicInfo::readUnfinished(const Value& content) {
  const Value& recruit = content["recruit"];
  const Value& traits = content["dizi_buff"];
  const std::vector<int> heroes = splitInts(recruit["npc_id"].toString(), ",");
  std::vector<int> specials = splitInts(recruit["special_buff_id"].toString(), ",");
  // Makes specials[i] exist for each hero: three heroes with one special id get two zeros, which
  // mean no special trait.
  specials.resize(heroes.size());
  type = recruit["level"].toInt();

  // The shape of dizi_buff depends on the number of heroes: keyed by hero id for several, one
  // plain list for a single hero. A lone id of 0 means that nobody waits.
  if (heroes.size() > 1) {
    for (size_t i = 0; i < heroes.size(); ++i)
      continueData.push_back({heroes[i], specials[i], traits[heroes[i]].toInts()});
  } else if (!heroes.empty() && heroes[0] > 0) {
    waitingHero = {heroes[0], specials[0], traits.toInts()};
  }
  if (recruit["is_over"].toInt() == 0) {
    unfinishedGame = DiceGame::read(content);
    unfinishedGame->type = type;
    unfinishedGame->times = recruit["times"].toInt();
  }
}

int NowRecruitBasicInfo::cooldown(int grade) const {
  // Rounds up, so 0.2 seconds left still reads 1, and 0 appears only once the moment has come.
  return std::max(0, toInt(std::ceil(Seconds(freeAt_.at(grade) - Loop::elapsed()).count())));
}

void NowRecruitBasicInfo::setCooldown(int grade, int seconds) {
  // Red is skipped, so its entry stays at the zero it began with.
  if (grade != Soul::kRed) freeAt_.at(grade) = Loop::elapsed() + Seconds(seconds);
}
