/*
 * Places the icon, price and label of a goods into a sprite that the caller owns. addLabelledPrice
 * builds on addPrice, and both return the right end of what they drew in the caller's coordinates,
 * so more can be placed after it.
 */
#include "view/scene/voyage/jiaoyi/GoodsLook.h"

#include <algorithm>

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/base/RSprite.h"
#include "view/scene/voyage/com/ComGoodsIDBox.h"
#include "view/scene/voyage/dataModel/VoyageGoods.h"

namespace GoodsLook {

namespace {

constexpr uint32_t kPlain = 0x530E06;
constexpr uint32_t kPriceLabel = 37010;
constexpr Point kMarkAt{-4, -4};
constexpr double kLabelGap = 4;

}  // namespace

void addIcon(RSprite& into, const Ref<CBigImages>& sheet, Point at, int goodsId, bool special, int sizeClass) {
  into.addAt<ComGoodsIDBox>(at, goodsId, 0, 0, sizeClass);
  // Added after the icon, so that it lies on top, shifted 4 pixels up and left.
  if (special) into.addPicture(at + kMarkAt, sheet, "tejia");
}

double addPrice(RSprite& into, const Ref<CBigImages>& sheet, Point at, int price, int status, double size) {
  const std::string color = VoyageGoods::priceColor(status);
  // A grade without a colour leaves the number in the label's own brown.
  const std::string text = color.empty() ? concat(price) : concat("<font color='", color, "'>", price, "</font>");
  const auto label = into.addLabel(at, text, {.color = kPlain, .size = size});
  // A text 60 wide at x 0 ends at 60; with a mark 20 wide it ends at 82, counting the gap of 2.
  double right = at.x + label->textWidth();
  const char* mark = status == VoyageGoods::kLowest ? "green_th" : status == VoyageGoods::kHighest ? "red_th" : nullptr;
  if (mark) {
    const auto picture = into.addPicture({right + 2, at.y}, sheet, mark);
    right += 2 + picture->width();
  }
  return right;
}

double addLabelledPrice(RSprite& into, const Ref<CBigImages>& sheet, Point at, int price, int status,
                        uint32_t labelColor, double size, double room) {
  // The price is drawn first, in a sprite of its own, because its width decides the label's room;
  // the sprite moves behind the label afterwards.
  const auto row = into.addAt<RSprite>(at);
  const double priceWidth = addPrice(*row, sheet, {}, price, status, size);
  // A room of 120 and a price of 70 leave 46 for the label. The minimum of 1 keeps a tight fit
  // apart from 0, which is passed when no room is given.
  const double labelRoom = room > 0 ? std::max(room - priceWidth - kLabelGap, 1.0) : 0;
  const auto label = into.addLabel(at, Lan::t(kPriceLabel), {.color = labelColor, .size = size, .width = labelRoom});
  row->setX(at.x + label->textWidth() + kLabelGap);
  return row->x() + priceWidth;
}

}  // namespace GoodsLook
