// A place of the guessing game's silver ranking: name, server and the silver won.
#pragma once

#include "view/scene/fwqWarScene/rank/RankRow.h"

class WorthItem : public RankRow {
 protected:
  bool isFiller(const Value& entry) const override;
  void drawEntry(const Value& entry) override;
};
