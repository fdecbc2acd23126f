// What the rescue tavern asks of its two panels, war preparation and the loyalty hall.
#pragma once

#include "platform/data/Value.h"

class Sprite;

namespace rescuegirls {

class IPanel {
 public:
  virtual ~IPanel() = default;
  // Puts the panel into `container`, or makes it visible again.
  virtual void show(Sprite& container, const Value& data = {}) = 0;
  // Makes it invisible; it stays in its container with its state.
  virtual void hide() = 0;
};

}  // namespace rescuegirls
