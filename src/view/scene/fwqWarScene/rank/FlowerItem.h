// A place of the flower ranking.
#pragma once

#include "view/scene/fwqWarScene/rank/SupportItem.h"

class FlowerItem : public SupportItem {
 public:
  FlowerItem() : SupportItem("flowers", 41255) {}
};
