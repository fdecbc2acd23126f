// An image number from a value, with an optional sign and percent mark. Without the sign it shows no minus.
#pragma once

#include "gpu/digits/CBmpNumLoad3D.h"

class CBmpNumEasy3D : public CBmpNumLoad3D {
 public:
  explicit CBmpNumEasy3D(double num, int style = 0, bool isPercentage = false, bool isSign = false);

  // Both show a whole number, and cost nothing when it is the one shown.
  void update(int num);
  void update(const std::string& text) override;
  double num() const { return num_; }

 private:
  void show();

  double num_;
  bool isSign_;
  std::string suffix_;
};
