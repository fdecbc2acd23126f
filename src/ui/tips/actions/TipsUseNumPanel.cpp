/*
 * Shows a count with arrows and a maximum button, above a panel of action buttons. Changes go
 * through setCount, which stores the number and rewrites the label; it checks no limits itself.
 */
#include "ui/tips/actions/TipsUseNumPanel.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "platform/data/Strings.h"
#include "ui/button/CRightLeftButton.h"
#include "ui/button/PSwfButClass.h"
#include "ui/loaders/CImageCache.h"

namespace {

constexpr Rect kArea{0, 0, 334, 177};
constexpr Point kArrowsAt{10, 20};
constexpr double kArrowDistance = 135;
constexpr Point kMaxButtonAt{247, 13};
constexpr Point kCountAt{75, 34};
constexpr double kCountWidth = 95;
constexpr double kButtonsY = 100;

}  // namespace

TipsUseNumPanel::TipsUseNumPanel() : TipsElements(true) {
  graphics().fillRect(kArea, 0, 0);
  add<CImageCache>("assets/images/img/bg_tips_use_num.swf");
  addAt<CRightLeftButton>(
      kArrowsAt, kArrowDistance, [this] { setCount(std::min(count_ + 1, max_)); },
      [this] { setCount(std::max(count_ - 1, 0)); });
  addAt<PSwfButClass>(kMaxButtonAt, "assets/images/button/btn_maxNum_", [this] { setCount(max_); })->graphics().clear();
  countText_ =
      addLabel(kCountAt, concat(count_),
               {.color = ColorManager::TXT_COLOR_ORANGE, .size = 30, .width = kCountWidth, .align = TextAlign::Center});
  buttons_ = add<TipsBtnPanel>();
  // TipsBtnPanel draws an area 300 wide even without buttons, so it can be centred now: (334 -
  // 300) / 2 = 17.
  buttons_->setPosition((kArea.width - buttons_->width()) / 2, kButtonsY);
}

void TipsUseNumPanel::setMaxNum(int max) {
  max_ = max;
  setCount(1);
}

void TipsUseNumPanel::setCount(int count) {
  count_ = count;
  countText_->setText(concat(count));
}
