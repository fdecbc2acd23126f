// The top of the port: the harbor button, the trade tickets, the city's name and the refresh countdown.
#pragma once

#include "ui/base/RSprite.h"

class PSwfBitmap;

class MainTopPanel : public RSprite {
 public:
  MainTopPanel();

  void bindData(int cityId);
  // Offers the city name to the voyage tutorial.
  void addGuide();
  void dispose() override;

 private:
  Ref<PSwfBitmap> cityName_;
};
