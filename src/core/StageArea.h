// Places on the stage, in design pixels. Its width differs from screen to screen, so what belongs to an edge or to the
// middle is laid out from here. Halves are cut to whole pixels, which keeps pictures sharp.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "platform/base/Geometry.h"

namespace StageArea {

inline Rect whole() { return {0, 0, GameManager::stageWidth, GameManager::stageHeight}; }
inline Point middle() { return {GameManager::stageWidth / 2, GameManager::stageHeight / 2}; }
// The part of the stage that the device shows, from its top left corner: what stands against the right or the bottom
// edge is placed by this, so that the rounding of the scale cuts none of it off.
inline Size shown() {
  if (GameManager::MstageWidth <= 0 || GameManager::MstageHeight <= 0) return whole().size();
  const auto fit = [](int device, int design) {
    return std::min<double>(design, std::floor(device / GameManager::stageScale));
  };
  return {fit(GameManager::MstageWidth, GameManager::stageWidth),
          fit(GameManager::MstageHeight, GameManager::stageHeight)};
}
// `offset.x` is negative for a place on the stage.
inline Point fromTopRight(Point offset) { return offset + Point(shown().width, 0); }
inline Point bottomRight() { return {shown().width, shown().height}; }

// The top left corner of an area in the middle.
inline Point centered(Size area) {
  return {std::floor((GameManager::stageWidth - area.width) / 2),
          std::floor((GameManager::stageHeight - area.height) / 2)};
}

}  // namespace StageArea
