// The grid of the tavern's price news, three cards a line.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/voyage/drunkery/DrunkeryAbroadGoodsData.h"

class ItemDrunkery2;

// Holds the records and their cards as parallel vectors that change only together, through
// setDataList and dispose.
class DrunkeryRtList : public RSprite {
 public:
  static constexpr int kColumns = 3;
  // The step from one card's corner to the next, gap included, not a card's size.
  static constexpr Size kPitch{150, 200};

  const std::vector<Ref<DrunkeryAbroadGoodsData>>& dataList() const { return records_; }
  void setDataList(std::vector<Ref<DrunkeryAbroadGoodsData>> records);
  const std::vector<Ref<ItemDrunkery2>>& cards() const { return cards_; }
  void dispose() override;

 private:
  std::vector<Ref<DrunkeryAbroadGoodsData>> records_;
  std::vector<Ref<ItemDrunkery2>> cards_;
};
