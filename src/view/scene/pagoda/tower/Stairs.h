// One page of the pagoda's tower: four floors from the bottom up, zigzagging from side to side. The tower holds two
// pages and recycles each two pages further on as it scrolls, so two pages draw a list of any length.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/pagoda/InfoTowerFloor.h"
#include "view/scene/pagoda/tower/IStairObserver.h"

class ItemNum;
class ItemTowerBoss;
class SingleStair;

class Stairs : public RSprite, public IStairObserver {
 public:
  static constexpr int kFloors = 4;
  static constexpr double kFloorHeight = 170;
  static constexpr double sHeight = kFloors * kFloorHeight;
  static constexpr int kNoListLastPage = 10;

  explicit Stairs(int page);

  void setDataList(const TowerList* list);
  int page() const { return page_; }
  void setPage(int page) { page_ = page; }
  int lastPage() const { return lastPage_; }
  void updateYPosByStep(double dy);
  void updatePvpList() override;
  void dispose() override;

  const ItemTowerBoss& item(int slot) const { return *items_.at(slot); }

 private:
  void refresh();

  int page_;
  int lastPage_ = kNoListLastPage;
  const TowerList* list_ = nullptr;  // The tower's, which outlives the page.
  std::vector<Ref<ItemTowerBoss>> items_;
  std::vector<Ref<ItemNum>> numbers_;
  std::vector<Ref<SingleStair>> stairs_;
};
