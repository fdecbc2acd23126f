// The counters and flags behind the bubbles, glows and event buttons. The server sends them as "tips" at login and with
// each heartbeat. A screen that clears one raises EVENT_UPDATE_TIPS on the player model afterwards.
#pragma once

#include <string>
#include <vector>

class Value;

struct InfoBubbleTip {
  // The keys of what is open, kept by the scene frame. A counter reads 0 while the place that it points to is open.
  static inline std::string sceneType;
  static inline std::string uiType;
  static inline std::string panelType;

  // Nothing changes when `tips` is missing or empty.
  void update(const Value& tips);

  // Counters of features.
  int no_invited_teacher = 0;
  int jiaoliu_num = 0;   // Celebrity exchanges.
  int jiaoliu_end = 0;   // 1: an exchange has ended.
  int free_yunyou = 0;   // Free wanderings.
  int champion_num = 0;  // Arena challenges.
  int inn_npc_num = 0;
  int zhixian_num = 0;  // Branch quests.
  int one_key_zhixian = 0;
  int cjg_num = 0;          // Library books.
  int wsg_remain_num = 0;   // Pet searches.
  int hecheng = 0;          // The length of `hcList`.
  std::vector<int> hcList;  // The item kinds that can be synthesised now.
  int dailyTaskNum = 0;
  int achieve_award = 0;
  int month_card_tips = 0;
  int activity_receive = 0;
  int mystic_trader_light = 0;
  int is_give_flower = 0;
  std::string tequan_guoqi;  // The privilege-expiry notice of the login.

  // Events: whether the button shows, and whether it glows.
  int new_year_activity = 0, new_year_free_num = 0;
  int roulette_open = 0, roulette_end_time = 0;
  int wenda = 0;  // The questionnaire.
  int archeryStatus = 0;
  int sendFlowers = 0, flower_liuguang = 0;
  int baozi_status = 0;
  int kill_status = 0;
  int lucky_status = 0, lucky_num = 0, lucky_liuguang = 0;
  int server_pk_open = 0, server_pk_light = 0;
  int server_gold_cost = 0;
  int qixi_open = 0, qixi_light = 0, qixi_type = 0;
  int christmas_open = 0, christmas_light = 0;
  int shakeflag_open = 0, shakeflag_light = 0;

 private:
  void updateCounters(const Value& num);

  bool activityAnnounced_ = false;
};
