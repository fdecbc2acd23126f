// What moving one piece's wash attributes onto another will come to. The server decides; this is the preview.
#pragma once

#include <vector>

#include "model/item/InfoForgeMatter.h"
#include "model/tb/item/XilianTb.h"

namespace TransferRules {

enum class Warning { None, TargetIsBetter, StarsAreCut };

// The source's attributes at the target's wash level, with stars cut to what its quality allows, and their trend.
std::vector<Ref<XilianTb>> preview(const InfoForgeMatter& source, const InfoForgeMatter& target);
Warning warning(const MatterTb& source, const MatterTb& target);

}  // namespace TransferRules
