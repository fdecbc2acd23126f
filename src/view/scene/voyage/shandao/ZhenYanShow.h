// The mantra board: twelve glyph cells, the row of today's mantras, and the one button that comprehends, free while
// free attempts are left, else for gold.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class PBmpButton;
class TextField;
class ZhenyanItem;
class ZhengyanSmallItem;

class ZhenYanShow : public RSprite {
 public:
  static constexpr int kFree = 1, kGold = 2;
  static constexpr char kGoldKey[] = "zhenyangold";

  ZhenYanShow();

  void setZY(const std::vector<int>& mantras);
  void setNum(int count);
  void reduce() { setNum(free_ - 1); }
  void setGold(int cost);
  // Lights three cells for an attempt that hit `gain` mantras, and flies a ball from each mantra lit.
  void setAward(int gain);
  void flash(bool on);
  void sendSTART_UNDERSTAND(int payment);

  const std::vector<Ref<ZhenyanItem>>& cells() const { return cells_; }
  int freeCount() const { return free_; }
  void dispose() override;

 private:
  void comprehend();

  std::vector<Ref<ZhenyanItem>> cells_;
  std::vector<Ref<ZhengyanSmallItem>> small_;
  std::vector<int> mantras_;
  Ref<PBmpButton> button_;
  Ref<TextField> freeText_;
  Ref<RSprite> goldCost_;
  Ref<TextField> goldText_;
  int free_ = 0;
  int gold_ = 0;
};
