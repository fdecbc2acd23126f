/*
 * Stacks the art's icon, pink name and description as one summary block.
 */
#include "ui/tips/skill/TipsXinfaElement.h"

#include "core/ColorManager.h"

void TipsXinfaElement::fill(const Ref<XinfaTb>& art) {
  stackSummary(art->icon_url(), art->name, ColorManager::TXT_COLOR_XINJIN_PINK, art->xinfa_des);
}
