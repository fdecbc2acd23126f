// The trade tickets held, shortened to ten-thousands from a million on, with an optional exchange button after the
// number that opens the ticket exchange.
#pragma once

#include <optional>

#include "view/scene/voyage/com/ComCounter.h"

class PSwfLoaderButton;

class ComTicket : public ComCounter {
 public:
  // Style 0: the small label picture; style 1: the ticket picture.
  explicit ComTicket(bool showExchange = true, int style = 0, uint32_t color = 0x530E06,
                     std::optional<GlowFilter> outline = {});
  void dispose() override;

 private:
  std::string text() const override;
  void placeAfter(double numberRight) override;

  Ref<PSwfLoaderButton> exchange_;
};
