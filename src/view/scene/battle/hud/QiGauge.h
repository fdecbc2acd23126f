// The bar of a fighter's qi, which counts in quarter points and shines when a whole point is gained.
#pragma once

#include "ui/base/RSprite.h"

class PMovieClip;

class QiGauge : public RSprite {
 public:
  // `strip` has three rows: empty slots, filled ones, and those of a full gauge.
  explicit QiGauge(Ref<BitmapData> strip);
  ~QiGauge() override;

  // Shows with the next `setCurrentgas`.
  void setTotalgas(int quarters) { total_ = quarters; }
  void setCurrentgas(int quarters);

 private:
  void drawRow(int row, int quarters);

  Ref<BitmapData> strip_, bar_;
  Ref<PMovieClip> shine_;
  int total_ = 0;
  int shown_ = 0;
};
