// One stage in the strip of the story line scene: its enemy's head, grey once passed. A tap opens the enemy's card.
#pragma once

#include "ui/base/RSprite.h"

struct InfoGuanqiaNpcData;

class MainLineNpcIconBox : public RSprite {
 public:
  MainLineNpcIconBox(Ref<CBigImages> sheet, const InfoGuanqiaNpcData& stage, Point position, bool isSelected = false);
};
