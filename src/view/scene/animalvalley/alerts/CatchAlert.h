// Asks before a batch capture: how many beasts the points allow in one batch, what it costs in cages and how many
// are left. It goes ahead only with a cage and the points for one search.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;

class CatchAlert : public RSprite {
 public:
  static constexpr int kMostBeasts = 20;

  // Searches that the points allow in one batch; none when a search needs no points.
  static int beastsFor(int points, int pointsEach);

  CatchAlert(Action confirmed, int cages);
  void close();

 private:
  void confirm();

  Action confirmed_;
  int cages_;
  Weak<PAlertPanel> dialog_;
};
