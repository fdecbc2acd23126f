// One guard in the list of all guards: his head and name on a button. `type` is his place in the list, from 1.
#pragma once

#include "ui/button/RButton.h"

struct InfoBiaojuNpc;

namespace biaoju {

class BiaoshiSelect : public RButton {
 public:
  BiaoshiSelect(Arg<CBigImages> sheet, int type, double x, double y, ClickHandler onClick);

  int type() const { return type_; }
  void update(const InfoBiaojuNpc& guard);

 private:
  int type_;
};

}  // namespace biaoju
