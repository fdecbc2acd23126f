/*
 * Stacks a background, a plus sign, a picture and a button, and settles in applyButtonRule()
 * whether the button or the picture takes the taps. A subclass such as PetIcon hands in its
 * picture through holdPicture() and then reports whether the place is empty.
 */
#include "view/scene/rescuegirls/common/RoundIcon.h"

#include "platform/display/Shape.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"

namespace rescuegirls {
namespace {

constexpr char kCommon[] = "assets/images/ui/rescuegirls/common/";
constexpr double kPlusSide = 36;

}  // namespace

RoundIcon::RoundIcon(Action onClick, bool onlyShow, bool keepButton)
    : RSprite(true), onlyShow_(onlyShow), keepButton_(keepButton) {
  addImage({}, std::string(kCommon) + "role/pet_bg.png");
  plus_ = addImage({(kSide - kPlusSide) / 2, (kSide - kPlusSide) / 2}, "assets/images/img/img_plus.png");
  button_ = add<PSwfLoaderButton>(
      StatePaths{std::string(kCommon) + "role/btn_pet1.png", std::string(kCommon) + "role/btn_pet2.png"},
      [onClick = std::move(onClick)] {
        if (onClick) onClick();
      });
  // Comes last because it needs plus_ and button_; no picture is held yet, hence the check for one
  // in applyButtonRule().
  setOnlyShow(onlyShow);
}

void RoundIcon::holdPicture(const Ref<DisplayObject>& picture) {
  picture_ = picture;
  // At the button's own index the picture slips in just beneath it and above the plus sign, which
  // it can thus cover.
  addChildAt(picture, childIndex(button_));
  const auto clip = add<Shape>();
  clip->graphics().beginFill(0).drawCircle(kSide / 2, kSide / 2, kClipRadius).endFill();
  picture->setMask(clip);
}

void RoundIcon::setOnlyShow(bool onlyShow) {
  onlyShow_ = onlyShow;
  plus_->setVisible(!onlyShow);
  // Applies the last known emptiness again, so a change of mode needs no new data.
  applyButtonRule(empty_);
}

void RoundIcon::applyButtonRule(bool empty) {
  empty_ = empty;
  // A show-only icon never has the button. Otherwise an empty place shows it, and keepButton_
  // leaves it there even over a picture.
  const bool covered = !onlyShow_ && (keepButton_ || empty);
  button_->setVisible(covered);
  // Under the add button the picture's tip is out of reach: the button's tap is the picture's too.
  if (picture_) picture_->setMouseEnabled(!covered, InputOff::kShowOnly);
}

}  // namespace rescuegirls
