// Tells the player that the city he has just taken is his, and for how long it is protected.
#pragma once

#include "ui/base/RSprite.h"

class InfoABPanel;

class ABAlertAttackWin : public RSprite {
 public:
  ABAlertAttackWin(const InfoABPanel& info, int city_id);

  static void open(const InfoABPanel& info, int city_id);
};
