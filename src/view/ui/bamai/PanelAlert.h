// The choice of how long to cultivate a meridian step: one, three or six hours, each with its price in social
// experience and the level and progress it reaches.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBmpNumEasy;
class RBmpCheckBox;

class PanelAlert : public RSprite {
 public:
  static constexpr Size kSize{780, 380};

  explicit PanelAlert(const Value& answer);

  const Value& data() const { return answer_; }

 private:
  void choose(int option);

  Value answer_;
  std::vector<Ref<RBmpCheckBox>> boxes_;
  Ref<TextField> price_;
  Ref<TextField> nextText_;
  Ref<CBmpNumEasy> nextDigits_;
};
