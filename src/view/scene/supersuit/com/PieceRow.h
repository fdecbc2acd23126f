// What the rows of the furnace's choosers have in common: their shared background, dimmed with "none" while empty,
// and a piece's level need.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

class BitmapData;
class CBigImages;
class RSprite;

namespace PieceRow {

// False for an empty row, which is then complete.
bool addBackground(RSprite& row, Ref<BitmapData> background, const Ref<CBigImages>& sheet, bool hasRecord);
void addLevelNeed(RSprite& row, Point at, const Ref<CBigImages>& sheet, int level);

}  // namespace PieceRow
