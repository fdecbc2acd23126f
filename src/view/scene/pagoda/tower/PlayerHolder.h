// Holds the player's figure over the pagoda's pages and follows their scrolling, hidden a page or more away.
#pragma once

#include "ui/base/RSprite.h"

class PlayerHolder : public RSprite {
 public:
  static constexpr double kPage = 680;

  PlayerHolder();

  double yMoved = 0;
  void updateYPosByStep(double dy);
};
