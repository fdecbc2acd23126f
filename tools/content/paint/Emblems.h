// Drawings in the game's own style, used in place of emoji that would look out of place in it.
#pragma once

#include "paint/Canvas.h"

namespace content {

// False when there is no drawing for the symbol.
bool paintEmblem(Canvas& c, const QString& symbol, const QRectF& box);

}  // namespace content
