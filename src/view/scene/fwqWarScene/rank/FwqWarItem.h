// A place of the server ranking: the servers ranked together, the first naming the others in a tip, the score and
// rewards.
#pragma once

#include "view/scene/fwqWarScene/rank/RankRow.h"

class FwqWarItem : public RankRow {
 protected:
  bool isFiller(const Value& entry) const override;
  void drawEntry(const Value& entry) override;
};
