// The player's own standing in the alliance (portrait, job, power, honour, contribution, merit), the button to the job
// promotion, and the day's to-do rows that lead to the salary, the donation, the task, the pond and the market.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PanelMyInfo : public RSprite {
 public:
  // Empty without an answer or the panel's second sheet.
  explicit PanelMyInfo(const Value& answer);

  // The count "k/n" of the duties still open today, k those whose state is exactly 1; empty without a to-do list.
  static std::string openDuties(const Value& today);

 private:
  void addPortrait(Ref<CBigImages> sheet);
  void claimSalary();
};
