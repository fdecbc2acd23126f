// Asks before the player gives up the city he is stationed in; a protected city adds a hint of what it costs.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

struct InfoABCity;

class ABAlertGiveUp : public RSprite {
 public:
  explicit ABAlertGiveUp(const InfoABCity& city);

  static void open(const InfoABCity& city, std::function<void()> giveUp);
};
