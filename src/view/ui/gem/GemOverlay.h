// The frame of the lists that the gem screens lay over their window: a dimmed cover, the band at the top with its
// title ground, and the close button.
#pragma once

#include "platform/base/Job.h"

class RSprite;

namespace GemOverlay {

inline constexpr double kBandHeight = 163;

// Draws the frame into `overlay`, whose close button runs `onClose`.
void frame(RSprite& overlay, double shade, Action onClose);

}  // namespace GemOverlay
