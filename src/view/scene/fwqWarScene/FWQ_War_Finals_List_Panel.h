// The fights of one pair of the finals, one row each, 70 px apart.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;

class FWQ_War_Finals_List_Panel : public RSprite {
 public:
  static constexpr double kRowStep = 70;

  FWQ_War_Finals_List_Panel() : RSprite(true) {}
  void initPanel(Ref<CBigImages> sheet) { sheet_ = std::move(sheet); }
  void data(const Value& fights);

 private:
  Ref<CBigImages> sheet_;
};
