// The body of the power tip: the power figure in its sentence.
#pragma once

#include "ui/tips/TipsElements.h"

class TipsElementNum : public TipsElements {
 public:
  void update(const TipsRecord& data) override;
  void clear() override;

 private:
  Ref<TextField> text_;
};
