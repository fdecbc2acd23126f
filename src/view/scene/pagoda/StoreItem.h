// One goods cell of the pagoda's store: the item, its price in both tokens, and the exchange button, a lock note while
// the goods need a higher floor, or the purchases left of limited goods and their sold-out stamp.
#pragma once

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

class CBigImages;
class PBmpButton;
class RButton;

struct StoreGoods {
  StoreGoods() = default;
  explicit StoreGoods(const Value& row);
  bool operator==(const StoreGoods&) const = default;

  int id = 0;
  int sys_drop_id = 0;
  int token_1 = 0;
  int token_2 = 0;
  int can_buy = 1;
  int floor_require = 0;
  int limit = 0;
  int leave_num = 0;
};

class StoreItem : public BasicPageRender<StoreGoods> {
 public:
  static constexpr char SERVICE_BUY[] = "TowerService.marketBuy";

  explicit StoreItem(Ref<CBigImages> sheet);

  int leftToBuy() const { return left_; }
  // The balances that a purchase is checked against: those of the last floors answer, or the player's own before one.
  static std::pair<double, double> tokenBalances();

 protected:
  void render() override;

 private:
  void buy();
  void bought(const Value& content);
  void showLeft();

  Ref<CBigImages> sheet_;
  int left_ = 0;
  Ref<RButton> exchange_;
  Ref<TextField> count_;
  Ref<Bitmap> soldOut_;
};
