// The body of the disciple tooltip.
#pragma once

#include "model/disciple/InfoDiziNpc.h"
#include "ui/tips/TipsRow.h"

class TipsDiziElement : public TipsRow<InfoDiziNpc> {
 private:
  void fill(const Ref<InfoDiziNpc>& disciple) override;
};
