// The bonuses that the player carries into the tournament's fights, from gold inspirations, flowers and eggs, with
// their total. It shows what the client holds when it opens, and sends nothing.
#pragma once

#include "ui/base/RSprite.h"

class FWQ_War_My_Attribute_Panel : public RSprite {
 public:
  static constexpr char kType[] = "FWQ_War_My_Attribute_Panel";

  FWQ_War_My_Attribute_Panel();
};
