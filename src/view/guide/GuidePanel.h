// The tutorial's bobbing arrow bubble. It lives in its target's parent, on either layer, and follows the target. A box
// that would leave the screen points the other way, where it fits.
#pragma once

#include "ui/base/RSprite.h"
#include "view/guide/InfoGuideSingleData.h"

class GuidePanel : public RSprite {
 public:
  GuidePanel(std::string text, InfoGuideSingleData record);

  // Whether this very bubble is what the arguments ask for.
  bool shows(const std::string& text, const InfoGuideSingleData& record) const;

 private:
  void build(GuideDirection direction);
  void follow();

  const std::string text_;
  const InfoGuideSingleData record_;
  GuideDirection shown_ = GuideDirection::None;  // The record's direction, or its mirror.
  Ref<RSprite> content_;
};
