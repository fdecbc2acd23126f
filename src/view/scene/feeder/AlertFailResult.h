// The dialog of a lost board: the failure caption and text under a defeat emblem. Once it is open, any touch closes it.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

namespace feeder {

class AlertFailResult : public RSprite {
 public:
  // Shows nothing and never calls back once the board's sheet has gone. `closed` runs once.
  static void open(const Value& data, Action closed);

  AlertFailResult();
};

}  // namespace feeder
