/*
 * Takes the first free rectangle that holds the box and its gap, and puts the two remaining pieces
 * in its place.
 */
#include "gpu/texture/RectangularManager.h"

#include <algorithm>

namespace {

constexpr int kGap = 1;

}  // namespace

bool RectangularManager::addBox(RectangleBox& box) {
  const int width = box.w + kGap;
  const int height = box.h + kGap;
  const auto found = std::ranges::find_if(free_, [&](const auto& room) { return width <= room.w && height <= room.h; });
  if (found == free_.end()) return false;

  // Copied, as its slot is overwritten next. A box of 30 by 20 in a free 100 by 100 leaves 69 by
  // 21 at (31, 0) and 100 by 79 at (0, 21).
  const RectangularValue room = *found;
  *found = {room.x + width, room.y, room.w - width, height};
  free_.insert(found + 1, {room.x, room.y + height, room.w, room.h - height});
  box = {.w = box.w, .h = box.h, .fit = true, .x = room.x, .y = room.y};
  return true;
}
