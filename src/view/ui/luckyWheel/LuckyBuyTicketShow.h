// The ticket purchase: a held stepper that speeds up and stops at what the gold pays for, the balance, the cost and
// the gold left, and the Buy button.
#pragma once

#include "ui/base/RSprite.h"

class CBmpNumEasy;

class LuckyBuyTicketShow : public RSprite {
 public:
  static constexpr char ROULETTESERVICE_BUYCJJ[] = "RouletteService.buyCJJ";

  explicit LuckyBuyTicketShow(int price = 1);

  int count() const { return _num_buy; }

 private:
  void step(int tick, bool up);
  void showRows();
  void buy();

  int _price = 1;
  int _num_buy = 1;
  int _num_maxBuy = 0;
  int _num_nowGold = 0;
  int _num_leaveGold = 0;
  Ref<CBmpNumEasy> _img_ownNum, _img_costNum, _img_leaveNum;
  Ref<TextField> _txt_num;
};
