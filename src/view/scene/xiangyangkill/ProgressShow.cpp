/*
 * Lays the wave's digits out anew whenever the wave changes, moves the closing word to the new end
 * of the number and lets the number shrink into place.
 */
#include "view/scene/xiangyangkill/ProgressShow.h"

#include "platform/data/Strings.h"
#include "ui/sheet/CBigImages.h"

namespace xiangyangkill {

namespace {

constexpr double kOverlap = 10;
constexpr Point kDigitsBy{2, 4};
constexpr double kAfterGap = 2;
constexpr double kPopScale = 3;
constexpr Duration kPop = 0.5s;

}  // namespace

ProgressShow::ProgressShow(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {
  before_ = addPicture({}, sheet_, "第");
  after_ = addPicture({}, sheet_, "波进攻");
}

void ProgressShow::update(int wave) {
  if (wave == shown_) return;
  shown_ = wave;
  if (digits_) digits_->discard();
  digits_ = addAt<RSprite>({before_->width() + kDigitsBy.x, kDigitsBy.y});
  double x = 0;
  for (const char digit : std::to_string(wave)) {
    const auto picture = digits_->addPicture({x, 0}, sheet_, "s" + std::string(1, digit));
    // Each digit starts 10 before the right edge of the one before it: three digits 40 wide stand
    // at 0, 30 and 60.
    x = picture->x() + picture->width() - kOverlap;
  }
  const double width = digits_->width();
  const double height = digits_->height();
  after_->setX(digits_->x() + width + kAfterGap);
  // It pops from three times its size about its middle.
  digits_->setPivot(width / 2, height / 2);
  // Makes up for the pivot, so that the digits come to rest where they were laid.
  digits_->moveBy(width / 2, height / 2);
  digits_->setScale(kPopScale);
  tween(digits_, kPop, {.scale = 1}, {.ease = Ease::QuartInOut});
}

}  // namespace xiangyangkill
