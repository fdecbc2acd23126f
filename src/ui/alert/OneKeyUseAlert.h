// Asks how many times to do something, and shows what that costs. It opens as it is made, and sends nothing itself:
//
//   make<OneKeyUseAlert>(OneKeyUseOptions{.maximum = 10, .unitPrice = 20, .held = gold, .onConfirm = train});
#pragma once

#include "ui/alert/CountDialog.h"

struct OneKeyUseOptions {
  int maximum = 1;
  double unitPrice = 0;
  int resource = 0;  // An LfRtBotPanel::Resource.
  double held = 0;
  std::function<void(int count)> onConfirm;
  bool footer = true;
  std::string title = CountDialog::kUseItemsTitle;
  int height = 450;
  int start = 0;  // Also the lowest count.
};

class OneKeyUseAlert : public CountDialog {
 public:
  explicit OneKeyUseAlert(OneKeyUseOptions options);
  void dispose() override;

 private:
  void confirm(int count) override;

  std::function<void(int)> onConfirm_;
};
