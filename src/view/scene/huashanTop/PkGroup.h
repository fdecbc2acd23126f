// One side of a ladder challenge: three staggered fighter slots and the power box, with their entrances.
#pragma once

#include <array>
#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/huashanTop/LadderRecords.h"

class CBmpNumEasy;
class ItemPkPlayer;

class PkGroup : public RSprite {
 public:
  static constexpr int LF = 1, RT = -1;

  explicit PkGroup(int dir);

  void update(std::vector<PkPlayerData> list, int power, bool isFirst);
  // The fighter of each slot: the last of the list at that slot's position.
  static std::array<const PkPlayerData*, 3> bySlot(const std::vector<PkPlayerData>& list);
  // The power in full below a million, else in ten thousands or hundred millions.
  static std::string powerText(int power);

 private:
  void enter(DisplayObject& item, double homeX, Duration delay, Duration time);

  int dir_;
  std::vector<PkPlayerData> list_;
  std::array<Ref<ItemPkPlayer>, 3> slots_;
  Ref<RSprite> powerBox_;
  Ref<CBmpNumEasy> power_;
  double powerX_ = 0;
};
