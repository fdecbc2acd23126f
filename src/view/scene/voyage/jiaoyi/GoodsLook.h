// How the voyage's market and tavern draw a goods: its icon with the special mark, and its price with the trend mark,
// from the sheet of the window that shows them.
#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

class CBigImages;
class RSprite;

namespace GoodsLook {

// The goods icon of that size class with the sheet's "tejia" over it for special goods.
void addIcon(RSprite& into, const Ref<CBigImages>& sheet, Point at, int goodsId, bool special, int sizeClass = 5);
// The price in the colour of its grade, and for the lowest and highest grades the trend mark right after it. Gives the
// right end of what it drew.
double addPrice(RSprite& into, const Ref<CBigImages>& sheet, Point at, int price, int status, double size = 24);

// The label "Price:" in its colour, then the price as addPrice draws it. With a room, the two keep within that width
// from `at`: the label is fitted to what the price leaves of it.
double addLabelledPrice(RSprite& into, const Ref<CBigImages>& sheet, Point at, int price, int status,
                        uint32_t labelColor, double size = 24, double room = 0);

}  // namespace GoodsLook
