/*
 * Swaps between two pictures of the map sheet: route 3 shows line3_2 when selected, line3_1
 * otherwise.
 */
#include "view/scene/voyage/map/MapLine.h"

#include "platform/data/Strings.h"
#include "view/scene/voyage/map/MapShowScene.h"

MapLine::MapLine(int id) : id(id) {
  picture_ = addChild(make<Bitmap>());
  select(false);
}

void MapLine::select(bool on) {
  picture_->setBitmapData(MapShowScene::getInstance().getD(concat("line", id, on ? "_2" : "_1")));
}
