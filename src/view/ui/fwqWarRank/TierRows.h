// What the reward tiers of the spending rankings show, and the rewards of their rows.
#pragma once

#include <string>

#include "model/drop/DropRecord.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/data/Value.h"

class RSprite;

namespace TierRows {

// "Place 3", "From place 10" or "Places 4 to 9", the numbers in red.
std::string tierText(const Value& tier);

struct RewardLook {
  bool iconWell = true;     // The sheet's "icon底" under each icon,
  bool stretchWell = true;  // stretched to 85 by 85, or at its own size.
  int sizeKind = 2;
  bool iconBackground = false;
  double step = 82;
};

// The tier's rewards from `x`; a counted item shows its count, at most 999, and a balance its whole amount.
void addRewards(RSprite& row, const Value& rewards, double x, double y, const RewardLook& look);

// The rewards as small icons, without tips, at `scale` of their size and `step` apart, in a container added to `row`
// that takes the taps for them and opens them in the reward pop-up. Each icon carries the count that the claim gives,
// from two on, whole, at its foot: at that size the icon's own digits could not be read. A long count pushes the next
// icon along rather than running onto it. The container is as wide as they take.
Ref<RSprite> addSmallRewards(RSprite& row, const DropList& rewards, double scale, double step);

// The row's claim button when it can be claimed (enabled until claimed), else the button that shows its rewards.
// The claim sends getAward of `kind` with the row's start_rank.
void addClaimOrView(RSprite& row, const Value& entry, int kind, Point at);

}  // namespace TierRows
