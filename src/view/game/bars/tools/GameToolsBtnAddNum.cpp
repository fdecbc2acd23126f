/*
 * Adds to a picture button a bare number that does not bob and a half-size marker, both hidden
 * until an update gives them a value above 0.
 */
#include "view/game/bars/tools/GameToolsBtnAddNum.h"

#include "ui/loaders/PSwfBitmap.h"
#include "view/game/bars/tools/BubbleTip.h"

namespace {

constexpr double kBadgeY = 40;
constexpr double kCountRight = 67;
constexpr double kDigitWidth = 18;

}  // namespace

GameToolsBtnAddNum::GameToolsBtnAddNum(Arg<CBigImages> bigImages, const std::string& urlName, double x, double y,
                                       ClickHandler clickFun)
    : PBmpButton(bigImages, urlName, x, y, std::move(clickFun)) {
  bubbleTip_ = add<BubbleTip>(BubbleTip::kBareNumber, 30, kBadgeY, false);
  bubbleImg_ = addImage({0, kBadgeY}, "assets/images/img/usersz.png");
  bubbleImg_->setScale(0.5);
  bubbleImg_->setVisible(false);
}

void GameToolsBtnAddNum::updateBubble(int num) {
  bubbleTip_->updateNum(num);
  // The count is aligned by its right end: 5 puts the badge at 67 - 18 = 49, and 12 at 67 - 36 =
  // 31.
  bubbleTip_->setX(kCountRight - kDigitWidth * std::to_string(num).size());
}

void GameToolsBtnAddNum::updateBubbleImg(int num) { bubbleImg_->setVisible(num > 0); }
