// One rank award of the arena: its box, its name in the box's colour, and the four lines of its contents.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class ArenaAwardItem : public RSprite {
 public:
  explicit ArenaAwardItem(const Value& row);

  // The box picture's number and the colour of a row id.
  static int boxNumber(int id);
  static const char* colorOf(int id);
};
