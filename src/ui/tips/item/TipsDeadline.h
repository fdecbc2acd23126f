// The expiry line of an item in the bag. The record does not say it: the owner calls `updateTime`.
#pragma once

#include "ui/tips/TipsElements.h"

class TipsDeadline : public TipsElements {
 public:
  TipsDeadline();

  // `expiry` is the server's own text.
  void updateTime(const std::string& expiry, bool stillValid);
  void clear() override;

 private:
  Ref<TextField> text_;
};
