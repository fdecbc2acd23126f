// The icon of one of the six attributes that acupoints raise.
#pragma once

#include "ui/base/RSprite.h"

namespace hospital {

class IconPanel : public RSprite {
 public:
  explicit IconPanel(int attribute = 0);

  // An id outside 1 to 6 shows nothing.
  void updateIcon(int attribute);

 private:
  Ref<PSwfBitmap> picture_;
  int shown_ = -1;
};

}  // namespace hospital
