// A hero's special trait.
#pragma once

#include "ui/tips/TipsRow.h"
#include "ui/tips/disciple/InfoTipsDiziTeji.h"

// A trait of 0 still gets a block, the one for none.
class TipsDiziRandomTeji : public TipsRow<InfoTipsDiziTeji> {
 private:
  void fill(const Ref<InfoTipsDiziTeji>& info) override;
};
