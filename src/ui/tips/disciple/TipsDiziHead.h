// The head of the disciple tooltip: card, name, mind-state and combat power.
#pragma once

#include "model/disciple/InfoDiziNpc.h"
#include "ui/tips/TipsRow.h"

class TipsDiziHead : public TipsRow<InfoDiziNpc> {
 private:
  void fill(const Ref<InfoDiziNpc>& disciple) override;
};
