// The parts that the random and the manual views share: the hint line with its switch button, and the band of cloud
// along the bottom edge under the bottom bar.
#pragma once

#include <functional>
#include <string>

#include "ui/base/RSprite.h"

namespace ViewFrame {

inline constexpr double kBottomBarAbove = 80;

// Above the list; the switch button stands right after the text.
void addHint(RSprite& view, const std::string& html, std::function<void()> onSwitch);
void addCloud(RSprite& view);

}  // namespace ViewFrame
