// The monthly sign-in: days signed, whether today's reward waits, the cumulative reward and the two offers, and what
// the last claim granted.
#pragma once

#include <optional>

#include "model/sign/InfoSignSale.h"

struct InfoSignShow {
  InfoSignShow() = default;
  explicit InfoSignShow(const Value& content);

  // After a claim: the state again, and the awards of this claim alone.
  void update(const Value& content);

  int days = 0;
  int can_receive = 0;
  DropList drop;
  int total_days = 0;
  DropList total_drop;
  int max_total = 0;
  InfoSignSale sale_1, sale_2;
  DropList award_drop;
  std::optional<DropList> award_total_drop;

 private:
  void copyInfo(const Value& info);
};
