/*
 * Shows a number beside a sheet picture, placing the number from the picture's measured size.
 */
#include "view/scene/xiangyangkill/CounterShow.h"

#include "ui/sheet/CBigImages.h"

namespace xiangyangkill {

namespace {

constexpr double kGap = 8;
const GlowFilter kOutline{0x000000, 1, 3, 3, 4};

}  // namespace

void CounterShow::update(int value) {
  if (!number_) {
    const auto picture = addPicture({}, sheet_, picture_);
    // The line counts as 1.3 times the font size, 46.8 for 36, so a picture 60 high puts it at y
    // 6.6.
    number_ = addLabel({picture->width() + kGap, (picture->height() - kSize * 1.3) / 2}, {},
                       {.color = kColor, .size = kSize, .outline = kOutline});
  }
  number_->setText(std::to_string(value));
}

}  // namespace xiangyangkill
