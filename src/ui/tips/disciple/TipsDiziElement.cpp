/*
 * Stacks the head, the special trait and the combination buffs, with lines between them.
 */
#include "ui/tips/disciple/TipsDiziElement.h"

#include "ui/tips/disciple/InfoTipsDiziTeji.h"
#include "ui/tips/disciple/TipsDiziGroupBuff.h"
#include "ui/tips/disciple/TipsDiziHead.h"
#include "ui/tips/disciple/TipsDiziRandomTeji.h"

void TipsDiziElement::fill(const Ref<InfoDiziNpc>& disciple) {
  // Both buff rows take this type; a TipsRow given another record stays empty.
  const auto buffs = make<InfoTipsDiziTeji>(*disciple);
  stackRow<TipsDiziHead>(disciple);
  stackLine();
  stackRow<TipsDiziRandomTeji>(buffs);
  stackLine();
  stackRow<TipsDiziGroupBuff>(buffs);
}
