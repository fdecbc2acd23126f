// What training shows before a melt: the experience that each entry is expected to give, the silver that the melt
// costs, and the order of the chooser and the automatic pick. The server's result is what counts.
#pragma once

#include <vector>

#include "view/scene/supersuit/model/InfoMatterFDZS.h"

namespace MeltRules {

inline constexpr int kMostAtOnce = 5;
inline constexpr int kSilverPerExp = 3;

// 3 for qualities up to 2, then 6, 9, 15, 21 and 28.
int qualityFactor(int colors);
// Feed gives its own value; anything else its level need times the quality factor. An entry without an item row
// gives nothing.
int expOf(const InfoMatterFDZS& entry);
int expOf(const std::vector<Ref<InfoMatterFDZS>>& entries);
// Materials before equipment, and the better first within each.
void sortForChoice(std::vector<Ref<InfoMatterFDZS>>& entries);

}  // namespace MeltRules
