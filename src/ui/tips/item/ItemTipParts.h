// What the row form and the described form of the item tooltip have in common.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Ref.h"

class RSprite;
struct MatterTb;

namespace ItemTipParts {

inline constexpr uint32_t kAttributesTitle = 15000, kDescriptionTitle = 15002, kSocketsTitle = 15021;

std::string levelLine(int level);
// Says so when the item cannot be sold.
std::string priceLine(int price);
// The item's sockets side by side: open, locked or with their gem.
Ref<RSprite> makeSockets(const MatterTb& item);
// The gems that are set in them.
std::vector<Ref<MatterTb>> setGems(const MatterTb& item);

}  // namespace ItemTipParts
