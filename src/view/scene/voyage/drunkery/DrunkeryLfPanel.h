// The tavern's left side: the city's name, its goods cards three a line in a scroller, and the cargo button.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/voyage/dataModel/DrunkeryCityGoodData.h"

class ItemDrunkery1;
class PBmpButton;
class Sprite;

class DrunkeryLfPanel : public RSprite {
 public:
  static constexpr int kColumns = 3;
  static constexpr Size kPitch{148, 162};

  DrunkeryLfPanel();

  const std::vector<Ref<DrunkeryCityGoodData>>& dataList() const { return records_; }
  void setDataList(std::vector<Ref<DrunkeryCityGoodData>> records);
  const std::vector<Ref<ItemDrunkery1>>& cards() const { return cards_; }
  const Ref<PBmpButton>& boatButton() const { return boat_; }
  void dispose() override;

 private:
  std::vector<Ref<DrunkeryCityGoodData>> records_;
  std::vector<Ref<ItemDrunkery1>> cards_;
  Ref<Sprite> holder_;
  Ref<PBmpButton> boat_;
};
