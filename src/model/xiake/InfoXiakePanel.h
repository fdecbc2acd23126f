// The roster: the heroes and places of the front and the back hill, and the price of more room.
#pragma once

#include "model/xiake/InfoXiakeNpc.h"

class InfoXiakePanel {
 public:
  using Heroes = std::vector<InfoXiakeNpc>;

  explicit InfoXiakePanel(const Value& content);

  // The front hill has its movable heroes first and the weakest of them foremost; the back hill the strongest.
  const Heroes& getQsList() const { return front_; }
  const Heroes& getHsList() const { return back_; }

  // An id that is not on the hill is skipped. From then on the current counts are the lists' lengths.
  void qsToHs(const std::vector<int>& ids) { move(ids, front_, back_); }
  void hsToQs(const std::vector<int>& ids) { move(ids, back_, front_); }

  int qs_total_num = 0;
  int qs_cur_num = 0;
  int hs_total_num = 0;
  int hs_cur_num = 0;
  int need_gold = 0;  // For one purchase of back-hill room,
  int add_num = 0;    // which adds so many places.

 private:
  void move(const std::vector<int>& ids, Heroes& from, Heroes& to);
  void sort();

  Heroes front_;
  Heroes back_;
};
