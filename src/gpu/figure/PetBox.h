// The table of where each pet figure's animations stand, read once a run.
#pragma once

#include "platform/base/Geometry.h"

struct PetAnchors {
  Point idle;
  Point run;
  Point effect;
};

namespace PetBox {

// All 0 for a figure that the table lacks.
PetAnchors point(int figureId);

}  // namespace PetBox
