// The content of the dialog that founds an alliance: a name field, the rule on names, and the gold it costs.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class PInputText;

class AlertCreateAlliance : public RSprite {
 public:
  // A cost of 0 shows no digits.
  AlertCreateAlliance(Ref<CBigImages> sheet, int cost, std::function<void(const std::string& name)> onSureCreate);

 private:
  Ref<PInputText> input_;
};
