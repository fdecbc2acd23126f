// One of the player's heroes, as the roster and the trait dialogs list it.
#pragma once

#include <string>
#include <vector>

class Value;

struct InfoXiakeNpc {
  explicit InfoXiakeNpc(const Value& source);

  bool isLeader() const { return type == 1; }
  // Neither the leader nor in the line-up.
  bool isMovable() const { return type == 2; }

  int npcID = 0;
  int systemNpcID = 0;
  std::string npcName;  // Plain text.
  int level = 0;
  int colors = 0;
  int type = 0;
  int rate = 0;  // Growth stars.
  int special_buff_id = 0;
  std::vector<int> dizi_buff;
  int zm_icon_id = 0;  // The leader's portrait.
};
