// The card of a celebrity in the pavilion's detail panel: bust, name band and name, without buttons.
#pragma once

#include "model/celebrity/InfoMingrenTeacher.h"
#include "ui/base/RSprite.h"

class MingrenInfoBox : public RSprite {
 public:
  explicit MingrenInfoBox(const Ref<InfoMingrenTeacher>& info);
};
