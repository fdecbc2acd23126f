// What the two sign-in panels' offer cards share: the first drop's icon, the name, the gold price and the buy
// button, the gold confirmation and the purchase.
#pragma once

#include "model/sign/InfoSignSale.h"
#include "ui/base/RSprite.h"

class CBigImages;
class ItemDropDataBox;
class PAssetsTF;
class PBmpButton;

class SignSaleCard : public RSprite {
 public:
  static constexpr char SERVICE_SIGN_BUY[] = "MonthRewardService.buy";
  // One answer for both panels: a purchase remembered in one is remembered in the other.
  static constexpr char kRememberKey[] = "sign_shop";

  virtual void update(const InfoSignSale& offer);
  const InfoSignSale& offer() const { return offer_; }

 protected:
  // The pieces stand at these points of the card; a longer name is set smaller to keep within its room.
  struct Layout {
    Point icon, name, price, button;
    double nameRoom;
  };
  SignSaleCard(double x, double y, const Ref<CBigImages>& sheet, const Layout& layout);
  void setBuyEnabled(bool enabled);

 private:
  void buy();

  InfoSignSale offer_;
  bool hasOffer_ = false;
  Ref<ItemDropDataBox> icon_;
  Ref<TextField> name_;
  Ref<PAssetsTF> price_;
  Ref<PBmpButton> button_;
};
