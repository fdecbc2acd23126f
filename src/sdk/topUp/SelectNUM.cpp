/*
 * Lets the player step a quantity with two arrows beside a picture. Both arrows are the same
 * button; the right one is mirrored and steps by 1 instead of -1.
 */
#include "sdk/topUp/SelectNUM.h"

#include "core/ColorManager.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"

namespace {

constexpr int kMost = 100;
constexpr Point kPicture{49, 10};
constexpr Point kNumber{73, 14};
constexpr double kRightArrow = 164;

}  // namespace

SelectNUM::SelectNUM(Ref<DisplayObject> picture) : RSprite(true) {
  addChild(std::move(picture), kPicture);
  label_ = addLabel(kNumber, concat(number_),
                    {.color = ColorManager::TXT_COLOR_BLACK, .size = 30, .align = TextAlign::Center});
  addArrow(0, -1);
  addArrow(kRightArrow, 1)->setScaleX(-1);
}

Ref<DisplayObject> SelectNUM::addArrow(double x, int step) {
  const auto arrow = addAt<PSwfLoaderButton>({x, 0}, CommonButtons::leftArrow(), [this, step] {
    // The ends hold and do not wrap: 1 - 1 stays 1, and 100 + 1 stays 100.
    number_ = std::clamp(number_ + step, 1, kMost);
    label_->setHtml(concat(number_));
  });
  arrow->delayed = 0s;
  return arrow;
}
