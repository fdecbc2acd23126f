// The confirmation of one grade of worship: its rewards, its cost against the player's balance, and the worship.
#pragma once

#include <functional>
#include <utility>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class PAlertPanel;

class CanbaiAlert : public RSprite {
 public:
  static constexpr char kType[] = "canbaiAlert";

  // The kind and amount of a cost written "silver:2000"; the kind is empty when it is neither silver nor gold.
  static std::pair<std::string, double> costOf(const Value& cost);

  CanbaiAlert(const Value& grade, const Ref<CBigImages>& sheet, int level, std::function<void(int grade)> onConfirm);

 private:
  Weak<PAlertPanel> dialog_;
};
