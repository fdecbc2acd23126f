// The parts that the random and the manual views share: the hint line with its switch button, and the band of cloud
// along the bottom edge under the bottom bar.
#pragma once

#include <functional>
#include <string>

#include "ui/base/RSprite.h"

namespace ViewFrame {

inline constexpr double kBottomBarAbove = 80;

// Above the list; the switch button stands right after the text. The row ends `keptRight` short of the list's right
// edge, room kept for what the view sets there, and short of the count of the back hill above it; a longer text is set
// smaller to keep to it.
void addHint(RSprite& view, const std::string& html, std::function<void()> onSwitch, double keptRight = 0);
void addCloud(RSprite& view);

}  // namespace ViewFrame
