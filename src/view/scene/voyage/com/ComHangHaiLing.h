// The voyage tokens held, with a plus button after the number that offers more for gold.
#pragma once

#include "view/scene/voyage/com/ComCounter.h"

class PSwfLoaderButton;

class ComHangHaiLing : public ComCounter {
 public:
  explicit ComHangHaiLing(uint32_t color = 0xFFEA00);
  void dispose() override;

 private:
  std::string text() const override;
  void placeAfter(double numberRight) override;

  Ref<PSwfLoaderButton> plus_;
};
