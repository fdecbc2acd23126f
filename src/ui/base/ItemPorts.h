// What the widgets need from the item icons, their tips and the reward display.
#pragma once

#include <string>

#include "platform/base/Port.h"
#include "platform/base/Ref.h"

class BasicTips;
class RSprite;
class Value;
struct MatterTb;

namespace ItemPorts {

inline Port<Ref<BasicTips>(const Value& drop)> showDropTips;
// The icon of a described tip. The item may be empty.
inline Port<Ref<RSprite>(const std::string& iconPath, const Ref<MatterTb>& item)> makeTipIcon;
// The icon of the item-use offer, with the item's tip.
inline Port<Ref<RSprite>(int itemId)> makeOfferIcon;
// Credits the drop to the player and floats its line.
inline Port<void(const Value& drop)> showAward;

}  // namespace ItemPorts
