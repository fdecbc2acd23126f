/*
 * Fills a single top-kind ship card from the level table by the record's present level, beside a
 * fixed note picture.
 */
#include "view/scene/voyage/boats/BoatMaxLevelPanel.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/voyage/VoyageBoatLevelTb.h"
#include "platform/display/Bitmap.h"
#include "view/scene/voyage/boats/BoatData.h"
#include "view/scene/voyage/boats/ItemBoat.h"
#include "view/scene/voyage/boats/VoyageBoatUI.h"

namespace {

constexpr Point kCardAt{60, 20};
constexpr Point kNoteAt{300, 380};

}  // namespace

BoatMaxLevelPanel::BoatMaxLevelPanel() {
  card_ = addAt<ItemBoat>(kCardAt, ItemBoat::kTop);
  addPicture(kNoteAt, VoyageBoatUI::getInstance().bigImages(), "tips_maxLevel");
}

// A null record leaves the card as it was, so an earlier ship would stay visible.
void BoatMaxLevelPanel::setData(const Ref<BoatData>& record) {
  if (record) card_->setData(getTb<VoyageBoatLevelTb>(record->now_ship_lv));
}
