#include "view/scene/fwqWarScene/bet/BetCenter.h"

#include <algorithm>
#include <cmath>

#include "core/StageArea.h"
#include "platform/tween/Tween.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/bet/BetNpcBox.h"
#include "view/scene/fwqWarScene/bet/FwqWarBetScene.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarBet.h"

namespace {

constexpr double kHeight = 465;
// The top view's egg counter and time line end about 108 px from the top. On a screen too short for the block to be
// centred below them (640 high), the block starts under them instead, and its boxes still end above the chat button.
constexpr double kBelowTopView = 110;
constexpr double kSlide = 30, kBoxGap = 70, kArrowGap = 16;
// The pair's caption keeps within the gap between the boxes, a little clear of either.
constexpr double kCaptionRoom = 2 * kBoxGap - 16, kNumberGap = 6, kNumberDrop = 4;
constexpr Duration kSlideTime = 300ms;
const StatePaths kArrow{"assets/images/button/btn_arrow_up.png", "assets/images/button/btn_arrow_down.png",
                        "assets/images/button/btn_arrow_disable.png"};

}  // namespace

BetCenter::BetCenter(FwqWarBetScene& scene) : RSprite(true), scene_(scene) {
  const auto& sheet = scene.bigImages;
  const Size shown = StageArea::shown();
  const double middle = std::floor(shown.width / 2);
  const double top = std::max(std::floor((shown.height - kHeight) / 2), kBelowTopView);
  const auto vs = addPicture({}, sheet, "VS");
  vs->setPosition(middle - std::floor(vs->width() / 2), top + 150);
  caption_ = make<RSprite>();
  const auto word = caption_->addPicture({}, sheet, "第XX组");
  number_ = caption_->addAt<CBmpNumEasy>({word->width() + kNumberGap, kNumberDrop}, 1, 9);
  addChild(caption_);
  caption_->setY(vs->y() + vs->height() + 10);
  middle_ = middle;

  for (int side = 0; side < 2; ++side) {
    boxes_[side] = add<BetNpcBox>(scene);
    const double width = boxes_[side]->width();
    places_[side] = {side == 0 ? middle - kBoxGap - width : middle + kBoxGap, top};
    boxes_[side]->setPosition(places_[side].x, places_[side].y);
  }
  previous_ = add<PSwfLoaderButton>(kArrow, [this] { turn(-1); });
  next_ = add<PSwfLoaderButton>(kArrow, [this] { turn(1); });
  next_->setScaleX(-1);
  const double arrowY = top + std::floor(kHeight / 2) - 40;
  // On a narrow screen the arrows keep to its edges rather than hang half outside; the right one is mirrored, so its
  // position is its right edge.
  previous_->setPosition(std::max(0.0, places_[0].x - kArrowGap - 70), arrowY);
  next_->setPosition(std::min(shown.width, places_[1].x + boxes_[1]->width() + kArrowGap + 70), arrowY);
  update();
}

// A pair's number of many digits is set smaller, so that it does not reach under the right box, and the caption is
// centred again on its new width.
void BetCenter::showNumber(int number) {
  number_->setScale(1);
  number_->setY(kNumberDrop);
  number_->update(number);
  number_->fitTo(kCaptionRoom - number_->x());
  const double width = number_->x() + number_->width() * number_->scaleX();
  caption_->setX(middle_ - std::floor(width / 2));
}

void BetCenter::turn(int step) {
  index_ += step;
  update();
}

void BetCenter::update() {
  const auto& pairs = scene_.infoBet->pkList;
  const int last = static_cast<int>(pairs.size()) - 1;
  previous_->setEnabled(index_ > 0);
  next_->setEnabled(index_ < last);
  showNumber(index_ + 1);
  number_->setVisible(last >= 0);
  // A round without pairs has nothing to show in its boxes.
  for (int side = 0; side < 2; ++side) {
    const auto& box = boxes_[side];
    Tween::kill(box);
    box->setVisible(last >= 0);
    if (last < 0) continue;
    box->setPosition(places_[side].x + (side == 0 ? -kSlide : kSlide), places_[side].y);
    box->setAlpha(0);
    box->update(pairs[index_][side]);
    tween(box, kSlideTime, {.x = places_[side].x, .alpha = 1});
  }
}
