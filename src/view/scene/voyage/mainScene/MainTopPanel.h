// The top of the port: the harbor button, the trade tickets, the city's name and the refresh countdown.
#pragma once

#include "ui/base/RSprite.h"

class ComTradeCountDown;
class PSwfBitmap;

class MainTopPanel : public RSprite {
 public:
  MainTopPanel();

  void bindData(int cityId);
  // Offers the city name to the voyage tutorial.
  void addGuide();
  void dispose() override;
  // The plate that the port's dialogs rest below: the refresh countdown's, under the city's name.
  DisplayObject* plateAbove() const;

 private:
  Ref<PSwfBitmap> cityName_;
  Ref<ComTradeCountDown> countdown_;
};
