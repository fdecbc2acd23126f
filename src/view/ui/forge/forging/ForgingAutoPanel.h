// The dialog of continuous forging: choose a count, and see the grade that it reaches and the silver that it costs.
#pragma once

#include "model/item/InfoForgeMatter.h"
#include "platform/data/Value.h"
#include "ui/base/RUIComponent.h"

class LfRtBotPanel;

class ForgingAutoPanel : public RUIComponent {
 public:
  // `quote` is the server's table of outcomes by count.
  ForgingAutoPanel(const Value& quote, const InfoForgeMatter& item, std::function<void(int count)> onConfirm);

 private:
  void showCount(int count);

  Value outcomes_;
  int count_ = 0;
  Ref<RSprite> target_;
  Ref<LfRtBotPanel> cost_;
};
