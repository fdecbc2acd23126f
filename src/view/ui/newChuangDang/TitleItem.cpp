/*
 * Draws a chapter's title plate with its name card and fits its size and opacity to its place in
 * the strip. While the strip moves, update follows the distance to the middle; showSelected
 * instead tweens to full or small size once a choice is made.
 */
#include "view/ui/newChuangDang/TitleItem.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/tween/Tween.h"
#include "ui/base/RFilter.h"
#include "view/scene/story/title/ZhangjieNameImg.h"

namespace {

constexpr Point kAnchor{140, 40};
constexpr double kCardY = -30;
constexpr double kCardScale = 0.8;
constexpr double kSmall = 0.8;
constexpr double kMiddleSlotX = 390;
constexpr double kShrinkDistance = 500;

}  // namespace

TitleItem::TitleItem(CBigImages& sheet, int id, bool isNext, double x) : RSprite(true), id_(id), isNext_(isNext) {
  if (isNext) setMouseEvent(false, InputOff::kGreyed);
  setPosition(kAnchor + Point(x, 0));
  setScale(kSmall);
  setAlpha(kSmall);
  // The plate is set back by the anchor that the item was moved forward by, so scaling works about
  // that point of the plate.
  const auto plate = addPicture(kAnchor * -1, sheet, "img_title_up");
  const auto card = add<ZhangjieNameImg>([this] {
    if (isNext_) setFilter(RFilter::COLOR_MATRIX_BW);
  });
  card->setScale(kCardScale);
  card->setPosition(plate->x() + (plate->width() - card->width()) / 2, kCardY);
  card->update(id);
}

void TitleItem::update() {
  // The parent's x is the strip's offset. A title 50 from the middle gets 1 - 50 / 500 = 0.9; from
  // 100 on it stays at 0.8.
  const double factor = std::clamp(1 - std::abs(kMiddleSlotX - x() - parent()->x()) / kShrinkDistance, kSmall, 1.0);
  setScale(factor);
  setAlpha(factor);
}

void TitleItem::showSelected(bool selected) {
  // The chosen chapter is the one shown: a tap on it is ignored, while a press still reaches the strip to drag it.
  if (!isNext_) selected ? setMouseEvent(false, InputOff::kChosen) : setMouseEvent(true);
  const double factor = selected ? 1 : kSmall;
  tween(this, 0.3s, {.scale = factor, .alpha = factor});
}
