// Who the player is in the tournament: read from the home server's answer, then completed by each round list.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct InfoFwqWarMy : RefCounted {
  // From the home server's answer; the rest keep their first values until the hub writes them.
  explicit InfoFwqWarMy(const Value& local);

  // Takes what a round list says about the player.
  void readRoundList(const Value& reply);
  // The player's gold, flower and egg counts as a contestant; 0 without a contestant record.
  int golds() const { return this_user["golds"].toInt(); }
  int flowers() const { return this_user["flowers"].toInt(); }
  int eggs() const { return this_user["eggs"].toInt(); }

  int sid = 0;
  std::string pt;
  int level = 0;
  double flowers_num = 0;  // Flowers and eggs the player may still give.
  double eggs_num = 0;
  std::string pk_server_url;  // The tournament server's host.
  int in_apply = 0;           // 1: the level groups come first.

  int sever_Uid = 0;  // The player's uid on the tournament server; 0 for no contestant.
  Value this_user;    // The contestant record: flowers, eggs, golds, is_finish.
  int server_group = -1;
  bool isVisit = false;       // Worship of the champion is open.
  bool isVisitPanel = false;  // With isVisit: the worship opens on arrival.
  int level_group = 0;
  int my_group = 0;
  int my_level_group = 0;
};
