// The price-control cards held.
#pragma once

#include "view/scene/voyage/com/ComCounter.h"

// A counter that prints its number in full, as plain digits.
class ComCtrlTickets : public ComCounter {
 public:
  explicit ComCtrlTickets(uint32_t color = 0xFFEA00);

 private:
  std::string text() const override;
};
