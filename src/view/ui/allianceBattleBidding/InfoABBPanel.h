// The bidding for the alliance city battle as the last answer left it: the alliance's place and total, the clock,
// the cooldown between bids and the latest bids.
#pragma once

#include <string>

#include "platform/data/Value.h"

struct InfoABBPanel {
  explicit InfoABBPanel(const Value& snapshot) { update(snapshot); }

  // A whole snapshot. The winners and the time span survive one that lacks them.
  void update(const Value& snapshot);
  // What an accepted bid changes; it carries no state, time or cooldown.
  void updateApply(const Value& answer);

  int my_apply = 0;
  int alliance_id = 0;
  int total_apply = 0;
  int rank = 0;
  Value last_apply;
  int state = 0;
  double sec = 0;
  std::string alliance_name;
  Value top8_alliance;
  Value start_time;
  int applyCD = 0;
  int applyLeftCD = 0;

 private:
  void takeRank(const Value& answer);
};
