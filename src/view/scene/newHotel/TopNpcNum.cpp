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

}  // namespace

TopNpcNum::TopNpcNum() : RSprite(true) {
  const auto background = addChild(NewHotelScene::getInstance().getB("img_npcNum_bg"));
  const auto arrows = add<CRightLeftButton>(kArrowDistance, [this] { mouseRight(); }, [this] { mouseLeft(); });
  arrows->setPosition((background->width() - arrows->width()) / 2, kArrowsY);
  count_ = add<CBmpNumEasy>(0);
  page_ = addLabel({}, HotelRules::pageText(1, 1), {.color = 0xFFFFFF, .size = 36});
  update(0, {1, 1});
}

void TopNpcNum::update(int count, std::pair<int, int> page) {
  count_->update(count);
  page_->setHtml(HotelRules::pageText(page.first, page.second));
  // The number and the page stand together in the middle of the background.
  const double width = count_->width() + kPageGap + page_->width();
  const double left = (RSprite::width() - width) / 2;
  count_->setPosition(left, (page_->height() - count_->height()) / 2 + 8);
  page_->setPosition(left + count_->width() + kPageGap, 8);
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
