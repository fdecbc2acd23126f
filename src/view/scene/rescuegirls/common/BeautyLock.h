// The lock over a captive beauty, with the chapter that frees her written down beside it.
#pragma once

#include "ui/base/RSprite.h"

namespace rescuegirls {

class BeautyLock : public RSprite {
 public:
  BeautyLock(int num, double xpos, double ypos);
};

}  // namespace rescuegirls
