// Where the eight acupoints stand on the hero figure of the meridian panel: the top left corner of each picture.
#pragma once

#include <array>

#include "platform/base/Geometry.h"

namespace MaiPos {

inline constexpr std::array<Point, 8> kPositions = {
    {{331, 517}, {393, 468}, {392, 414}, {304, 360}, {364, 305}, {407, 246}, {268, 203}, {380, 119}}};

}  // namespace MaiPos
