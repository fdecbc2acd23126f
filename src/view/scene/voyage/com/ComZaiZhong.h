// The cargo load against the ship's capacity; red once the hold is full. Needs the voyage state.
#pragma once

#include "view/scene/voyage/com/ComCounter.h"

class ComZaiZhong : public ComCounter {
 public:
  explicit ComZaiZhong(uint32_t color = 0xFFEA00);

  // The counter's text for a load and a capacity.
  static std::string loadText(int load, int capacity);

 private:
  std::string text() const override;
};
