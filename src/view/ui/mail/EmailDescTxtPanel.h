// The body of a mail, which scrolls in a box of the given height.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class EmailDescTxtPanel : public RSprite {
 public:
  static constexpr double kWidth = 480;

  // The box behind the body and behind the attachments.
  static Ref<DisplayObject> makeBackground(double height);

  EmailDescTxtPanel(const std::string& html, double height);
};
