// The inn's mystery shop: a few goods for silver, each bought once until the list changes, which it does by itself
// when its countdown ends or at once for gold.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class PCountdown;

namespace newHotel {

class Shop : public RSprite {
 public:
  static constexpr int kAskMargin = 10;

  // Opens the dialog.
  static void open(const Value& answer);

  explicit Shop(const Value& answer);

  void update(const Value& answer);
  void dispose() override;

 private:
  void refresh();

  Ref<RSprite> cards_;
  Ref<PCountdown> countdown_;
  int refreshGold_ = 0;
};

class ShopBox : public RSprite {
 public:
  ShopBox(int dropId, bool bought, int price);
};

}  // namespace newHotel
