/*
 * Shows the number that SteppedValue keeps. A change by the player comes back through changed,
 * which rewrites the text and then calls the handler; setInitData resets the number silently and
 * so has to rewrite the text itself.
 */
#include "ui/chooser/LfRtSeletPanel.h"

#include <cmath>

#include "platform/data/Strings.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr Point kHint{10, 30};

}  // namespace

LfRtSeletPanel::LfRtSeletPanel(double current, double highest, std::function<void(double)> onChange)
    : onChange(std::move(onChange)) {
  addImage({}, "assets/images/img/youhua/wen.png");
  hint_ = addImage(kHint, "");
  number_.addArrows(197, 417, 20);
  // At the highest value it changes nothing and tells the player so, as the right arrow does there.
  addAt<PSwfLoaderButton>({462, 25}, StatePaths::numbered("assets/images/button/btn_max_", ".png"),
                          [this] { number_.jumpToHighest(); });
  text_ = addLabel({257, 33}, "", {.color = 0xFF6204, .size = 28, .width = 98, .align = TextAlign::Center});
  // Only the constructor rounds the limit down, 7.9 to 7; setInitData takes it as given.
  setInitData(current, std::floor(highest));
}

void LfRtSeletPanel::setInitData(double current, double highest, bool isCurrMin) {
  // Without `isCurrMin` the lowest value of the previous reset stays in force.
  number_.reset(current, isCurrMin ? current : number_.lowest(), highest);
  text_->setText(concat(num_curr()));
}

void LfRtSeletPanel::setImgTips(Ref<BitmapData> pixels, double offsetX) {
  hint_->updateBitmapData(std::move(pixels));
  // Counted from the fixed place, so offsets of repeated calls do not add up.
  hint_->setX(kHint.x + offsetX);
}

void LfRtSeletPanel::updateImgTipsURL(std::string url, double offsetX) {
  hint_->update(std::move(url));
  hint_->setX(kHint.x + offsetX);
}

void LfRtSeletPanel::changed() {
  text_->setText(concat(num_curr()));
  if (onChange) onChange(num_curr());
}
