// The job promotion: the player's job beside the next one (rights, pay, contribution needed), and the button that asks
// for it, which reports through upjob_apply. `update` redraws it from a new answer.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PanelUpJob : public RSprite {
 public:
  // Empty without an answer or either sheet of the my-alliance panel.
  explicit PanelUpJob(const Value& answer);

  void update(const Value& answer);
};
