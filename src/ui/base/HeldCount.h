// Marks a figure with the item whose count the player holds it shows, where it stands in no item cell: a check of the
// screen then holds the figure to what the bag holds, and reads a change of it as telling the player of the change.
#pragma once

#include <optional>

class DisplayObject;

namespace HeldCount {

struct Count {
  int item = 0;
  long long held = 0;
};

// Holds until the object is disposed; a later call replaces the count.
void declare(DisplayObject& figure, Count count);
std::optional<Count> of(const DisplayObject& figure);

}  // namespace HeldCount
