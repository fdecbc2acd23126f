// The state of the recruit hall: prices, cooldowns, privileges, and whatever the player left unfinished.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/recruit/DiceGame.h"
#include "model/recruit/RecruitedHero.h"
#include "platform/base/Ref.h"
#include "platform/base/Time.h"

struct NowRecruitBasicInfo : RefCounted {
  template <class T>
  using ByGrade = std::array<T, Soul::kRed + 1>;

  struct SoulPrice {
    int single = 0;
    int continuous = 0;
  };

  // A time in which some heroes of a grade come more often.
  struct Activity {
    int type = 0;
    std::vector<int> npc_id;
    std::string cd_time;
  };

  explicit NowRecruitBasicInfo(const Value& content);

  // Seconds until the grade's free recruit. The red grade has none.
  int cooldown(int grade) const;
  void setCooldown(int grade, int seconds);

  bool tequan = false;   // The privilege of the dice game.
  bool tequan1 = false;  // The privilege of continuous recruiting.
  int free_tequan = 0;   // Free sure-win throws.
  int win_cost_gold = 0;
  int onkey_win_resource = 0;  // Souls for each one-key sure win.
  int recruit_5_open_lv = 0;
  int leave_count = 0;  // Recruits until an orange hero is certain.
  int leave_count_red = 0;
  ByGrade<SoulPrice> recruit_all_type{};
  ByGrade<int> recruit_need_silver{};
  ByGrade<int> onekey_cost_silver{};
  ByGrade<int> onkey_win_cost_gold{};
  ByGrade<int> xiake_exchange{0, 0, 0, 200, 300, 500};  // Tokens for one soul.
  std::vector<Activity> is_activity;

  // As the hall found them when it opened.
  InfoSoul resource;
  int xiakeling = 0;
  int type = 0;                             // The grade of the waiting heroes.
  std::vector<RecruitedHero> continueData;  // The unassigned result of a continuous recruit.
  std::optional<RecruitedHero> waitingHero;
  std::optional<DiceGame> unfinishedGame;

 private:
  void readUnfinished(const Value& content);

  ByGrade<Duration> freeAt_{};  // On the loop's clock.
};
