// The pieces of which the roster, the trait dialogs and the exchange draw a hero.
#pragma once

#include "ui/base/RSprite.h"

class NpcColorHead;
struct InfoXiakeNpc;

namespace HeroParts {

inline constexpr uint32_t kInk = 0x530E06;
inline constexpr double kTraitPitch = 35;

// With quality frame, stars and level.
Ref<NpcColorHead> addHead(RSprite& parent, Point at, const InfoXiakeNpc& hero);
// A trait's icon and name within `width`. False, and nothing drawn, for a trait that the table lacks.
bool addTrait(RSprite& parent, Point at, int buffId, double width);
// The same one under another, without gaps for unknown traits.
void addTraitColumn(RSprite& parent, Point at, const std::vector<int>& buffIds, double width);
// An unseen area, a tap on which shows the hero's traits under his whole name.
Ref<RSprite> addTraitTipArea(RSprite& parent, const Rect& area, const InfoXiakeNpc& hero);

}  // namespace HeroParts
