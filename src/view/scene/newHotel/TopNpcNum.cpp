#include "view/scene/newHotel/TopNpcNum.h"

#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/button/CRightLeftButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "view/scene/newHotel/HotelRules.h"
#include "view/scene/newHotel/NewHotelScene.h"
#include "view/scene/newHotel/NpcList.h"

namespace newHotel {

namespace {

constexpr double kArrowDistance = 372;
constexpr double kPageGap = 10;
constexpr double kArrowsY = 6;
constexpr double kWordRight = 90;      // Where the background's word ends, where it draws none of its own.
constexpr double kPageFromRight = 60;  // From the right arrow's outer edge, clear of the arrow.

}  // namespace

TopNpcNum::TopNpcNum() : RSprite(true) {
  const auto background = addChild(NewHotelScene::getInstance().getB("img_npcNum_bg"));
  const auto arrows = add<CRightLeftButton>(kArrowDistance, [this] { mouseRight(); }, [this] { mouseLeft(); });
  arrows->setPosition((background->width() - arrows->width()) / 2, kArrowsY);
  const auto& words = background->drawnWords();
  countX_ = (words.empty() ? kWordRight : words.front().box.right()) + kPageGap;
  pageRight_ = arrows->x() + arrows->width() - kPageFromRight;
  count_ = add<CBmpNumEasy>(0);
  page_ = addLabel({}, HotelRules::pageText(1, 1), {.color = 0xFFFFFF, .size = 36});
  update(0, {1, 1});
}

void TopNpcNum::update(int count, std::pair<int, int> page) {
  count_->update(count);
  page_->setHtml(HotelRules::pageText(page.first, page.second));
  // The number stands after the word for guests, the page at the other end, before the right arrow: set side by side,
  // seven guests on the first of two pages read "Guests 7 1/2".
  count_->setPosition(countX_, (page_->height() - count_->height()) / 2 + 8);
  page_->setPosition(pageRight_ - page_->width(), 8);
}

void TopNpcNum::mouseLeft() { turn(false); }

void TopNpcNum::mouseRight() { turn(true); }

void TopNpcNum::turn(bool forward) {
  NewHotelScene& scene = NewHotelScene::getInstance();
  if (scene.stewardTakesTap() || !scene.npcList) return;
  const auto [number, pages] = scene.npcList->nextPage(forward);
  page_->setHtml(HotelRules::pageText(number, pages));
}

}  // namespace newHotel
