// One fight of a finals pair: each side's result and the replay; a missing fight reads as one not fought yet.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;

class FWQ_War_Finals_List_Item : public RSprite {
 public:
  static constexpr double kWidth = 310;

  FWQ_War_Finals_List_Item() : RSprite(true) {}
  void initPanel(const Ref<CBigImages>& sheet, const Value& fight);
};
