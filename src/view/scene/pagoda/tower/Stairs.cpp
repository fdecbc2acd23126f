/*
 * Builds four slots of stair, figure and number plate once and refills them from the tower's list
 * whenever the page or the list changes. `refresh` maps a slot to the list entry `page * 4 + slot`
 * and clears the slots that have none. Scrolling shifts the whole page, and `updateYPosByStep`
 * turns it into another page once it has left the view.
 */
#include "view/scene/pagoda/tower/Stairs.h"

#include "view/scene/pagoda/tower/ItemNum.h"
#include "view/scene/pagoda/tower/ItemTowerBoss.h"
#include "view/scene/pagoda/tower/SingleStair.h"

namespace {

// Even slots stand to the right, odd ones are their mirror image.
struct SlotPlaces {
  double stairX;
  double figureX;
  double plateX;
};
constexpr SlotPlaces kEven{150, 430, 470};
constexpr SlotPlaces kOdd{400, 122, -20};
constexpr double kFigureBelowTop = 50;
constexpr double kPlateBelowTop = 70;

}  // namespace

Stairs::Stairs(int page) : RSprite(true), page_(page) {
  const auto stairLayer = add<RSprite>(false);
  const auto itemLayer = add<RSprite>(true);
  for (int slot = 0; slot < kFloors; ++slot) {
    const SlotPlaces& at = slot % 2 == 0 ? kEven : kOdd;
    // Slot 0 is the lowest floor: its top is 3 * 170 = 510, while slot 3 starts at 0.
    const double top = (kFloors - 1 - slot) * kFloorHeight;
    const auto stair = stairLayer->addAt<SingleStair>({0, top});
    if (slot % 2 == 0) {
      stair->setX(at.stairX);
    } else {
      stair->setMirrored(true, at.stairX);
    }
    stairs_.push_back(stair);
    items_.push_back(itemLayer->addAt<ItemTowerBoss>({at.figureX, top + kFigureBelowTop}));
    items_.back()->setNoteSide(slot % 2 == 0);
    numbers_.push_back(itemLayer->addAt<ItemNum>({at.plateX, top + kPlateBelowTop}));
  }
}

void Stairs::setDataList(const TowerList* list) {
  list_ = list;
  lastPage_ = list ? static_cast<int>(list->size()) / kFloors : kNoListLastPage;
  refresh();
}

void Stairs::refresh() {
  const std::size_t length = list_ ? list_->size() : 0;
  for (int slot = 0; slot < kFloors; ++slot) {
    const std::size_t index = static_cast<std::size_t>(kFloors) * page_ + slot;
    // The page can be negative below the foot of the tower; the index has then wrapped round and
    // must not be used.
    const bool inList = page_ >= 0 && index < length;
    const Ref<InfoTowerFloor> entry = inList ? (*list_)[index] : nullptr;
    items_[slot]->setData(entry);
    numbers_[slot]->updateByObj(entry.get());
    stairs_[slot]->update(entry.get(), static_cast<std::size_t>(slot) + 1 == length);
  }
}

// A page more than 680 off jumps two page heights to the other side: at 690 page 0 goes to -670
// and becomes page 2. Pages outside the list stay in the cycle but are hidden, which the tower
// reads as its end.
void Stairs::updateYPosByStep(double dy) {
  setY(y() + dy);
  if (y() > sHeight) {
    setY(y() - 2 * sHeight);
    page_ += 2;
    setVisible(page_ <= lastPage_);
    refresh();
  } else if (y() < -sHeight) {
    setY(y() + 2 * sHeight);
    page_ -= 2;
    setVisible(page_ >= 0);
    refresh();
  }
}

void Stairs::updatePvpList() {
  for (const auto& item : items_) item->updatePvpTime();
}

void Stairs::dispose() {
  RSprite::dispose();
  list_ = nullptr;
  items_.clear();
  numbers_.clear();
  stairs_.clear();
}
