// One of the two large buttons of the quest board's choice: a picture, a text over it, a hover picture while it is
// pressed and, on request, a tag in its corner.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

namespace feeder {

class IntroBtn : public RSprite {
 public:
  IntroBtn(const std::string& picture, bool tagged, Action onTap);

  void setText(const std::string& html, uint32_t color);
  // Black and white, or in colour.
  void setGrey(bool grey);

 private:
  Ref<Bitmap> hover_;
  Ref<TextField> text_;
  Action onTap_;
  bool pressed_ = false;
};

}  // namespace feeder
