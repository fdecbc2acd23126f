// The month card with days left: the card, its gold and days, and the claim of the day's gold.
#pragma once

#include "ui/base/RSprite.h"

class PBmpButton;
class Value;
class CBmpNumEasy;

class YuekaAwardUI : public RSprite {
 public:
  YuekaAwardUI();
  void callBack(const std::string& type, const Value& content);

 private:
  void redraw();
  void claim();

  Ref<RSprite> card_;
  Ref<PBmpButton> claim_;
};
