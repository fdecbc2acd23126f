// The region's drop list beside the board, with the entries already obtained marked, and its gold refresh.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/yunyou/InfoYunyouLevel.h"

class PStateButton;
class YunyouItemBox;

class YunyouReward : public RSprite {
 public:
  static constexpr char kRememberRefresh[] = "yunyou_reflashGoldItem";

  YunyouReward();

  void update(Ref<InfoYunyouLevel> region);
  void updateStatus();
  void setButtonEnabled(bool enabled);
  // The boxes in list order.
  const std::vector<Ref<YunyouItemBox>>& boxes() const { return boxes_; }

 private:
  void refresh();

  Ref<InfoYunyouLevel> region_;
  std::vector<Ref<YunyouItemBox>> boxes_;
  Ref<RSprite> grid_;
  Ref<PStateButton> refresh_;
  Ref<TextField> price_;
  Ref<TextField> waitLine_;
  Ref<DisplayObject> goldIcon_;
};

// The place of the i-th entry icon in the two columns of the reward lists.
Point entryPlace(int index);
