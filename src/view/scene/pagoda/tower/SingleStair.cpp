/*
 * Shows one floor's stair from the scene's picture sheet. `update` reads the mode and the best
 * room from the scene at that moment, so a change there shows after the next `update`.
 */
#include "view/scene/pagoda/tower/SingleStair.h"

#include "ui/sheet/CBigImages.h"
#include "view/scene/pagoda/InfoTowerFloor.h"
#include "view/scene/pagoda/PagodaScene.h"

std::string SingleStair::imageFor(const InfoTowerFloor* entry, bool isEnd, int towerType, int bestRoom) {
  if (towerType != PagodaScene::kRooms) return "tower/stair";
  if (!entry) return "tower/stair2";
  if (isEnd) return "tower/stair3";
  const int room = entry->floor_id.value_or(0);
  return room > bestRoom ? "tower/stair2" : room == bestRoom ? "tower/stair3" : "tower/stair";
}

SingleStair::SingleStair() : RSprite(false) {
  image_ = addChild(PagodaScene::getInstance().bigImages()->getBitmap("tower/stair"));
}

void SingleStair::update(const InfoTowerFloor* entry, bool isEnd) {
  auto& scene = PagodaScene::getInstance();
  image_->setBitmapData(scene.bigImages()->getBitmapData(imageFor(entry, isEnd, scene.towerType, scene.tower_record)));
}

// A scale of -1 flips the picture about its own x, so it reaches leftwards from `rightEdge`. False
// does not undo an earlier mirroring.
void SingleStair::setMirrored(bool mirrored, double rightEdge) {
  if (!mirrored) return;
  image_->setScaleX(-1);
  image_->setX(rightEdge);
}
