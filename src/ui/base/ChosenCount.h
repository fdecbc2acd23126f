// Marks a figure as the count of goods that the player has chosen to buy, where no chooser of the kit holds it (a
// row's own arrows either side of its figure): a check of the screen then reads a press on the row's offer as buying
// so many.
#pragma once

#include <optional>

class DisplayObject;

namespace ChosenCount {

// Holds until the object is disposed; a later call replaces the count.
void declare(DisplayObject& figure, long long count);
std::optional<long long> of(const DisplayObject& figure);

}  // namespace ChosenCount
