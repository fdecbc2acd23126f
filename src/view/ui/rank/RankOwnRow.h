// The drawing that the two own rows share: not ranked, on the podium, or further down.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

namespace RankRows {

void drawOwnRow(RSprite& row, uint32_t notRankedText, int ranking, double number, const std::string& name, int level,
                int uid);

}  // namespace RankRows
