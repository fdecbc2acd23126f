// Chooses how many of an item to use or sell, above the buttons that take the count.
#pragma once

#include "ui/tips/actions/TipsBtnPanel.h"

class TipsUseNumPanel : public TipsElements {
 public:
  TipsUseNumPanel();

  const Ref<TipsBtnPanel>& btnPanel() const { return buttons_; }
  // Also puts the count back to 1.
  void setMaxNum(int max);
  int getNum() const { return count_; }

 private:
  void setCount(int count);

  int max_ = 0;
  int count_ = 1;
  Ref<TextField> countText_;
  Ref<TipsBtnPanel> buttons_;
};
