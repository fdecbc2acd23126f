/*
 * Rebuilds the whole grid for each new list, keeping card i and record i in step; an empty list
 * leaves it blank.
 */
#include "view/scene/voyage/drunkery/DrunkeryRtList.h"

#include "view/scene/voyage/drunkery/ItemDrunkery2.h"

void DrunkeryRtList::setDataList(std::vector<Ref<DrunkeryAbroadGoodsData>> records) {
  for (const auto& card : cards_) card->dispose();
  cards_.clear();
  removeChildren();
  records_ = std::move(records);
  for (int i = 0; i < std::ssize(records_); ++i) {
    const auto card = addAt<ItemDrunkery2>({(i % kColumns) * kPitch.width, (i / kColumns) * kPitch.height});
    card->setData(records_[i]);
    cards_.push_back(card);
  }
}

void DrunkeryRtList::dispose() {
  RSprite::dispose();
  cards_.clear();
  records_.clear();
}
