// The tooltip of a drop record of any type.
#pragma once

#include "model/drop/DropRecord.h"
#include "ui/tips/item/TipsMatterTaozhuang.h"

// The scroller stays for the tip's lifetime, while the body in it is replaced at each show.
class TipsDrop : public TipsMatterTaozhuang {
 public:
  static Ref<BasicTips> openFor(const DropRecord& drop) { return open<TipsDrop>(drop.toValue()); }

  TipsDrop() : scroller_(addScrollingBody()) {}

 protected:
  void prepareShow() override;
  void prepareHide() override;

 private:
  // Does nothing without a body, so showing and hiding can both call it.
  void removeBody();

  Ref<TipsContainerScalabel> scroller_;
  Ref<TipsElements> body_;
};
