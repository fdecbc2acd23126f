/*
 * Finds its binding through a weak static pointer, so hide does nothing once the row's binding is
 * gone.
 */
#include "view/scene/allianceBattle/tipsPanel/CityTipsDefendOther.h"

#include "ui/tips/CTips.h"

Weak<CTips> CityTipsDefendOther::tips;

CityTipsDefendOther::CityTipsDefendOther(InfoABManager& manager, Ref<CBigImages> sheet)
    : CityTipsBase(CityTipsInfo::kGreen, manager, std::move(sheet)) {}

Ref<CTips> CityTipsDefendOther::binding() const { return tips.lock(); }
