/*
 * Draws a bar as long as the window's share of the track and slides it over what is left. A track
 * of 400, a share of 0.25 and a position of 0.5 give a length of 100 at 150.
 */
#include "ui/scroll/PScrollBar.h"

#include <algorithm>
#include <cmath>

PScrollBar::PScrollBar(Axis axis, double thickness, uint32_t color, double alpha)
    : axis_(axis), thickness_(thickness), color_(color) {
  setAlpha(alpha);
}

void PScrollBar::show(double track, double share, double position) {
  const double length = std::trunc(track * std::clamp(share, 0.0, 1.0));
  graphics().clear().fillRect(axis_.rect((track - length) * std::clamp(position, 0.0, 1.0), length, thickness_),
                              color_);
  setVisible(true);
  hiding_ = after(1s, [this] { setVisible(false); });
}
