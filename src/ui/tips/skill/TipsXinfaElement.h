// The body that explains an inner art.
#pragma once

#include "model/tb/skill/XinfaTb.h"
#include "ui/tips/TipsRow.h"

class TipsXinfaElement : public TipsRow<XinfaTb> {
 public:
  explicit TipsXinfaElement(double width = TipsElementsTools::ELEMENTS_WIDTH) : TipsRow(width) {}

 private:
  void fill(const Ref<XinfaTb>& art) override;
};
