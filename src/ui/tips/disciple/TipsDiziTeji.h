// The tooltip of a hero's trait and combination buffs:
// `BasicTips::open<TipsDiziTeji>(make<InfoTipsDiziTeji>(disciple))`.
#pragma once

#include "ui/tips/BasicTips.h"
#include "ui/tips/disciple/InfoTipsDiziTeji.h"
#include "ui/tips/disciple/TipsDiziTejiElement.h"

class TipsDiziTeji : public BasicTips {
 public:
  TipsDiziTeji() {
    addScrollingBody()->append<TipsDiziTejiElement>();
    openAutoDispose();
  }
};
