// The dialog that lists the formation experts. It opens as it is made.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class DarenAlert : public RSprite {
 public:
  explicit DarenAlert(const Value& rows);
};
