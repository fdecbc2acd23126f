// The money shop: a holder of its privilege turns gold into silver in three tiers, each once, and every exchange
// rains silver onto a heap that shows how much of the shop is used.
#pragma once

#include <array>
#include <vector>

#include "view/ui/BasicUI.h"

class TequanIcon;
struct InfoSystemJump;

namespace moneyShop {
class Btn;
}

class MoneyShopUI : public BasicUI {
 public:
  static constexpr int kPrivilege = 3006;
  static constexpr int kHeapSize = 150;

  static MoneyShopUI& getInstance() { return singleton<MoneyShopUI>(); }

  // The heap's places, from the widest bottom layer up.
  static const std::array<Point, kHeapSize>& silverXYArr();
  // The pieces that an exchange's gold brings down: 15, 45 or 90, else none.
  static int piecesFor(double costGold);

  void openTequan(bool open, int id);
  void dispose() override;

 protected:
  void onShow(const Value& data) override;
  void onBtnClose() override;

 private:
  struct Tier {
    int silver = 0;
    int costGold = 0;
    bool used = false;
  };

  void build();
  void showPage(const Value& content);
  void addTiers();
  void applyStatuses();
  void tap(size_t tier);
  void exchanged(const Value& content);
  void rain(int count);
  void landed(int count);
  void talk(int text);
  void lock(bool locked);

  bool teQuanOpen = false;
  std::vector<Tier> btnStatusArr;
  std::vector<Ref<moneyShop::Btn>> buttons_;
  Ref<RSprite> pile_;
  std::vector<Ref<Bitmap>> pbArr;  // Made, and not yet on the heap.
  int falling_ = 0;
  Ref<Bitmap> start_;
  Ref<TextField> talk_;
  Ref<TequanIcon> privilege_;
  Ref<InfoSystemJump> infoJump_;
};
