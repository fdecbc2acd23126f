// Says that a piece has joined the furnace's suit, with the suit's label over the piece's icon.
#pragma once

#include "ui/base/RSprite.h"

class CBigImages;
class PAlertPanel;
struct HuoluData;
struct InfoForgeMatter;

class JiazhuOkAlert : public RSprite {
 public:
  JiazhuOkAlert(Ref<HuoluData> furnace, Ref<InfoForgeMatter> piece);

 private:
  void open();

  Ref<HuoluData> furnace_;
  Ref<InfoForgeMatter> piece_;
  Ref<CBigImages> sheet_;
  Weak<PAlertPanel> dialog_;
};
