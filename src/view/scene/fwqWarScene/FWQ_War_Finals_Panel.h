// The strip of a finals round's pairs, 380 px apart, dragged sideways; pairs far outside the window leave the display.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class PScroll;
class PScrollContainer;

class FWQ_War_Finals_Panel : public RSprite {
 public:
  FWQ_War_Finals_Panel() : RSprite(true) {}
  static constexpr double kStep = 380;

  void initPanel(Ref<CBigImages> sheet);
  void data(const Value& reply);
  void dispose() override;

  int boxCount() const;

 private:
  Ref<CBigImages> sheet_;
  Ref<PScroll> scroll_;
  Ref<PScrollContainer> content_;
};
