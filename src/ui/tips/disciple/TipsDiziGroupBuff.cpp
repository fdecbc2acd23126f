/*
 * Stacks a title and one block per combination buff, each with its own state.
 */
#include "ui/tips/disciple/TipsDiziGroupBuff.h"

#include "core/Lan.h"
#include "ui/tips/disciple/TipsDiziTejiTools.h"

namespace {

constexpr uint32_t kTitle = 1234;

}  // namespace

void TipsDiziGroupBuff::fill(const Ref<InfoTipsDiziTeji>& info) {
  stackTitle(Lan::t(kTitle));
  // An empty list still gets a block, the one for none.
  if (info->buff.empty()) stack(TipsDiziTejiTools::getBuff(0));
  for (const int id : info->buff) stack(TipsDiziTejiTools::getBuff(id, info->getBuffOpen(id)));
}
