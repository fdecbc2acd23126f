// A place of the egg ranking.
#pragma once

#include "view/scene/fwqWarScene/rank/SupportItem.h"

class EggItem : public SupportItem {
 public:
  EggItem() : SupportItem("eggs", 41256) {}
};
