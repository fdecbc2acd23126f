// The token exchange of the daily tasks: the offers the server names, each bought 1 to 999 units at a time.
#pragma once

#include "ui/base/RSprite.h"

class BitmapData;
class Value;

class DailyTaskExchangeUI : public RSprite {
 public:
  DailyTaskExchangeUI();
  void dispose() override;

  // The background that every row shows; transparent until its picture has come.
  static Ref<BitmapData> bgBox;

 private:
  void askOffers();
  void showOffers(const Value& content);
  void addList();
};
