// The progress area of the card-flip sign-in: the points on a three-colour bar with its chests, the reminder of the
// next chest, and the big gift ball whose water rises with the points.
#pragma once

#include "ui/base/RSprite.h"

class PaiProgressPanel : public RSprite {
 public:
  PaiProgressPanel();
};

namespace newSign {

// The colour of a chest's point label: claimable, passed, or still ahead.
uint32_t labelColor(int canGet, int canPoint, int points);
// How far the bar's fill shows, of a bar `length` long.
int fillLength(int points, int lastThreshold, double length);
// Where the ball's water stands: 100 empty, -7 full, higher still past the threshold.
double waterLevel(int points, int threshold);

}  // namespace newSign
