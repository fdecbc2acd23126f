// The operations events as the server lists and details them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/drop/DropRecord.h"
#include "platform/data/Value.h"

struct InfoActivityListSingle {
  explicit InfoActivityListSingle(const Value& record);

  std::string name;
  std::string icon_id;
  int hot = 0;  // Non-zero: the details show one reward's icons; 0: a row for each reward.
  int new_state = 0;
  int get_reward = 0;  // 2: something can be claimed now.
  int serial_num = 0;
  int s1 = 0, s2 = 0;
};

struct InfoActivityList {
  explicit InfoActivityList(const Value& content);

  std::vector<InfoActivityListSingle> list;
  std::string pic;  // The advertisement's address; empty for none.
};

struct InfoActivityReward {
  static constexpr int kClaimed = 0, kToView = 1, kClaimable = 2;

  explicit InfoActivityReward(const Value& record);

  int id = 0;
  std::string defined_link;
  int get_reward = -1;
  std::string name;  // Brace markup.
  std::string button_type;
  DropList dropArray;
  Value user_defined;
  bool is_special = false;  // An exchange: it costs `special_content` and asks first.
  Value special_content;
};

struct InfoActivity {
  explicit InfoActivity(const Value& result);

  std::string start_time, end_time, start_getreward_time, end_getreward_time;
  std::string name;
  std::string title_img;
  std::string desc, cond_desc;  // Already html.
  int serial_num = 0;
  std::string link_name;
  int link_src = 0;  // The go-to button's code; 0 for none.
  std::vector<InfoActivityReward> rewardList;

  // The index of the first reward that can be claimed, or -1.
  int firstClaimable() const;
};

namespace ActivityRules {

// What an exchange costs, "50Gold<font ...>Jade</font>x2", pieces with a value only, in a fixed order.
std::string getCostMsg(const Value& cost);
// The scroll of the details that brings the first claimable reward into view: a page of 380 px for each three rows
// before it, above the reward container's top.
double scrollTo(int firstClaimable, double containerTop);
// Whether a go-to code's button is enabled, and what it opens ("" for the top-up offers).
bool linkEnabled(int code);
const char* linkKey(int code);

}  // namespace ActivityRules
