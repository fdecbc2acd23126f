/*
 * Stacks the name, the trait and the combination buffs from one shared record.
 */
#include "ui/tips/disciple/TipsDiziTejiElement.h"

#include "core/rtools/Colors.h"
#include "platform/data/Strings.h"
#include "ui/tips/disciple/TipsDiziGroupBuff.h"
#include "ui/tips/disciple/TipsDiziRandomTeji.h"

void TipsDiziTejiElement::fill(const Ref<InfoTipsDiziTeji>& info) {
  // Escaped so that characters in the name are not read as markup.
  stackText(escapeHtml(info->name), RTools::getTipsTFColor(info->colors))->setAlign(TextAlign::Center);
  stackLine();
  stackRow<TipsDiziRandomTeji>(info);
  stackLine();
  stackRow<TipsDiziGroupBuff>(info);
}
