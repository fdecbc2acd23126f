// The wash tab: rolls a piece's extra attributes anew, but for those that the player has locked.
#pragma once

#include "ui/base/RUIComponent.h"

class XilianPanel : public RUIComponent {
 public:
  XilianPanel();

 private:
  void build();
};
