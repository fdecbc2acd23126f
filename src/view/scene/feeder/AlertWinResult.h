// The dialog of a won board: the lives lost, a star for each life left and the quest's picture, under a victory emblem
// that settles into place.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

namespace feeder {

class AlertWinResult : public RSprite {
 public:
  // Shows nothing and never calls back once the board's sheet has gone. `closed` runs once.
  static void open(const Value& data, Action closed);

  explicit AlertWinResult(const Value& data);
};

}  // namespace feeder
