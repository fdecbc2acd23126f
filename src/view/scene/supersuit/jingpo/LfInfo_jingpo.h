// The left column of synthesis: the furnace's three kinds of blood amber, silver, gold and shenfu, and the choice of
// payment with each one's price and chance.
#pragma once

#include <vector>

#include "view/scene/supersuit/com/LfInfoBase.h"

class ComStone;
class STabPanel3D;

class LfInfo_jingpo : public LfInfoBase {
 public:
  enum Payment { kSilver = 1, kGold = 2, kShenfu = 3 };

  static LfInfo_jingpo& getInstance();

  int costType() const { return costType_; }
  // The stage points of the amber counters, where a new amber flies to.
  Point comPoint(int kind) const;
  void dispose() override;

 protected:
  void init() override;
  void resetUIData() override;

 private:
  void addPriceRow(int payment, double y, double paperWidth);

  int costType_ = kSilver;
  std::vector<Ref<ComStone>> ambers_;
  std::vector<Point> comPoints_;
  Ref<STabPanel3D> payments_;
};
