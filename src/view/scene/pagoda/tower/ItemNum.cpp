/*
 * Draws the plate from the scene's sheet and writes a floor number on it, so PagodaScene must have
 * its images when this is constructed.
 */
#include "view/scene/pagoda/tower/ItemNum.h"

#include "core/Lan.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/pagoda/InfoTowerFloor.h"
#include "view/scene/pagoda/PagodaScene.h"

namespace {

constexpr uint32_t kFloorText = 41000;

}  // namespace

ItemNum::ItemNum() : RSprite(false) {
  const auto plate = addChild(PagodaScene::getInstance().bigImages()->getBitmap("tower/bg_num"));
  text_ = addLabel({0, 8}, "", {.size = 20, .bold = true, .width = plate->width(), .align = TextAlign::Center});
}

void ItemNum::updateByObj(const InfoTowerFloor* entry) {
  text_->setVisible(entry != nullptr);
  if (!entry) return;
  // Secret rooms are numbered by floor_id, shown as 0 when absent; the ordinary floors use level.
  const bool rooms = PagodaScene::getInstance().towerType == PagodaScene::kRooms;
  text_->setHtml(Lan::t(kFloorText, rooms ? entry->floor_id.value_or(0) : entry->level));
}
