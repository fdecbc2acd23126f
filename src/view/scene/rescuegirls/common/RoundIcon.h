// The round place of a fighter card for a pet or an inner art: its backing, a plus sign while it may be filled, the
// picture clipped to a circle, and an add button over it. PetIcon and XinfaIcon fill it.
#pragma once

#include "ui/base/RSprite.h"

class PSwfLoaderButton;

namespace rescuegirls {

class RoundIcon : public RSprite {
 public:
  static constexpr double kSide = 64, kClipRadius = 27;

  // `keepButton` is the adjust card's mode: the add button stays over the picture, so every tap calls `onClick`.
  RoundIcon(Action onClick, bool onlyShow, bool keepButton);

  void setOnlyShow(bool onlyShow);

 protected:
  // Puts the picture under the clip; its owner fills it.
  void holdPicture(const Ref<DisplayObject>& picture);
  // Shows the add button where the rule says: not display-only, and either the adjust card's or an empty place.
  void applyButtonRule(bool empty);

 private:
  Ref<DisplayObject> plus_;
  Ref<DisplayObject> picture_;
  Ref<PSwfLoaderButton> button_;
  bool onlyShow_;
  bool keepButton_;
  bool empty_ = true;
};

}  // namespace rescuegirls
