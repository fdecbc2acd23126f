// The black market's counter of the rescue's own currency: its icon and the balance.
#pragma once

#include "ui/base/RSprite.h"

namespace rescuegirls {

class ComYp : public RSprite {
 public:
  ComYp();
  void updateNum(double n);
  double num() const { return num_; }
  const Ref<TextField>& text() const { return text_; }

 private:
  double num_ = 0;
  Ref<TextField> text_;
};

}  // namespace rescuegirls
