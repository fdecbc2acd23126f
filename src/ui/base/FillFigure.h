// Marks the fill of a bar with the figure it stands for: a check of the screen requires that the fill, as it is drawn,
// covers the share of its track that the figure is of its whole, as a player reads a bar at a glance.
#pragma once

#include <optional>

#include "platform/base/Geometry.h"

class DisplayObject;

namespace FillFigure {

struct Figure {
  // Where the fill runs, from its left end when empty to its right end when full, in the coordinates of the fill's
  // container.
  Rect track;
  // The figure's share of its whole, from 0 to 1.
  double share = 0;
};

// Holds until the object is disposed; a later call replaces the figure.
void declare(DisplayObject& fill, Figure figure);
std::optional<Figure> of(const DisplayObject& fill);

}  // namespace FillFigure
