// A place of the personal ranking of a level group: badge, name, power with its tip, server and rewards.
#pragma once

#include "view/scene/fwqWarScene/rank/RankRow.h"

class PersonalItem : public RankRow {
 protected:
  bool isFiller(const Value& entry) const override;
  void drawEntry(const Value& entry) override;
};
