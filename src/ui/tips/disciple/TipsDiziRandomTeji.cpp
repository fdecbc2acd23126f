/*
 * Stacks a title and the block of the single special trait.
 */
#include "ui/tips/disciple/TipsDiziRandomTeji.h"

#include "core/Lan.h"
#include "ui/tips/disciple/TipsDiziTejiTools.h"

namespace {

constexpr uint32_t kTitle = 1235;

}  // namespace

void TipsDiziRandomTeji::fill(const Ref<InfoTipsDiziTeji>& info) {
  stackTitle(Lan::t(kTitle));
  // If dicBuff is set, it must list the trait too.
  stack(TipsDiziTejiTools::getBuff(info->teji, info->getBuffOpen(info->teji)));
}
