// Offers a discounted gift for gold when the player runs low on a resource: at most one offer a login.
//
//   NewGift::getInst().send(NewGift::TYPE_3);  // After spending silver.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/Ref.h"

class PAlertPanel;
class PSwfBitmap;
class Value;
struct DayGifTTb;
struct NewGiftBuyVO;
struct NewGiftVO;
struct PlayerState;

class NewGift {
 public:
  enum Type { TYPE_1 = 1, TYPE_2, TYPE_3, TYPE_4, TYPE_5, TYPE_6 };
  using BoughtHandler = std::function<void(const NewGiftBuyVO&)>;

  static NewGift& getInst() { return singleton<NewGift>(); }

  // The first row that the player qualifies for, or none. `amount` is the resource that the rows test.
  static const DayGifTTb* firstFitting(const std::vector<Ref<DayGifTTb>>& rows, const PlayerState& player,
                                       double amount);

  // Takes the login answer's `day_gift`, which says whether offers may be made.
  void updata(const Value& loginAnswer);
  // Asks the server for an offer of that resource when a row of the table fits. After the offer is bought,
  // `onBought` gets the purchase.
  void send(int type, BoughtHandler onBought = {});
  void dispose();

  int other = 0;  // 0: make no offer.

 private:
  void showOffer(const Value& content);
  void ok();
  void cancel();
  void bought(const Value& content, const BoughtHandler& onBought);

  Ref<NewGiftVO> offer_;
  Ref<NewGiftBuyVO> lastPurchase_;
  BoughtHandler onBought_;
  Weak<PAlertPanel> dialog_;
  Ref<PSwfBitmap> title_;  // Held while it loads.
};
