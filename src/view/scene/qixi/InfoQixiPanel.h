// The lovers' festival as the server tells it: five pairs of roles, the cards of each role and the magpies that a
// draw costs, and each pair's ring of awards. The client lowers its own counts after a draw, until the next answer.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/drop/DropRecord.h"
#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct MatterTb;

struct InfoQixiNpc {
  InfoQixiNpc() = default;
  InfoQixiNpc(const Value& record, int groupType);

  int sys_matter_id = 0;  // The role's card; also names its portrait.
  int need_card = 0;
  int card_num = 0;
  int type = 0;
  Ref<MatterTb> matterTb;
};

struct InfoQixiGroup {
  explicit InfoQixiGroup(const Value& record);

  InfoQixiNpc left, right;
  int type = 0;
  int need_magpie = 0;
  DropList probable_reward;
};

struct InfoQixiAward {
  int id = 0;
  DropList reward;
};

class InfoQixiPanel {
 public:
  InfoQixiPanel() = default;
  explicit InfoQixiPanel(const Value& content);

  int getMiddleGroupType() const;
  const InfoQixiGroup* getGroup(int type) const;
  InfoQixiGroup* getGroup(int type);
  int getTypeColor(int type) const;
  DropList getMayAward(int type) const;
  // The first reward of each award entry.
  DropList getAllAward(int type) const;
  const std::vector<InfoQixiAward>& awards(int type) const;
  // How many draws the cards and magpies held pay for.
  int getChoujiangNum(int type) const;
  // Takes the price of `count` draws of the group from the counts held.
  void spend(int type, int count);

  int open = 0;
  int magpie_num = 0;
  int cost_id = 0;
  std::string cost_type;
  int event_type = 0;
  std::vector<std::string> notice;
  std::vector<InfoQixiGroup> events;
  std::map<int, std::vector<InfoQixiAward>> reward_list;
};
