// A hero's combination buffs.
#pragma once

#include "ui/tips/TipsRow.h"
#include "ui/tips/disciple/InfoTipsDiziTeji.h"

class TipsDiziGroupBuff : public TipsRow<InfoTipsDiziTeji> {
 private:
  // Called by TipsRow's update once the earlier content has been cleared.
  void fill(const Ref<InfoTipsDiziTeji>& info) override;
};
