// The body of the trait tooltip.
#pragma once

#include "ui/tips/TipsRow.h"
#include "ui/tips/disciple/InfoTipsDiziTeji.h"

class TipsDiziTejiElement : public TipsRow<InfoTipsDiziTeji> {
 private:
  void fill(const Ref<InfoTipsDiziTeji>& info) override;
};
