// The road's bottom bar: the way back to the home city, and the shortcuts to the bag, library, forge, disciples and
// gems.
#pragma once

#include "ui/base/RSprite.h"

namespace yunbiao {

class Down : public RSprite {
 public:
  Down();
};

}  // namespace yunbiao
