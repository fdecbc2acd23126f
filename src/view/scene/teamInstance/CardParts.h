// Pieces that the instance cards, the team rows and the create-team cards share: their rows of possible drops, and
// the highlight laid over a card while its button is held.
#pragma once

#include <string>
#include <vector>

#include "model/drop/DropRecord.h"
#include "ui/base/RSprite.h"

class ItemDropDataBox;

namespace teamInstance::CardParts {

inline constexpr double kDropPitch = 75;

// `count` empty drop icons at three-quarter size, each on its back, `perLine` to a line from `at`.
std::vector<Ref<ItemDropDataBox>> addDrops(RSprite& parent, Point at, int count, int perLine);
// The first drops in order; icons beyond them show nothing. With `hideEmpty`, their backs go too.
void showDrops(const std::vector<Ref<ItemDropDataBox>>& icons, const DropList& drops, bool hideEmpty = false);
// Shows one region of the scene's sheet in `holder`, in place of what it showed.
void showPicture(RSprite& holder, const std::string& region);
// Lays `overlay` over the card while `button` is pressed; it goes when the finger is lifted or leaves.
void highlightWhilePressed(RSprite& card, DisplayObject& button, Ref<DisplayObject> overlay);

}  // namespace teamInstance::CardParts
