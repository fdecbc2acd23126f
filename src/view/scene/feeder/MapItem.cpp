#include "view/scene/feeder/MapItem.h"

#include "view/scene/feeder/FeederMapScene.h"

namespace feeder {

void MapItem::setData(const BoardCell& cell) {
  setPosition(cell.position);
  id = cell.index;
  data = cell.data;
  FeederMapScene& scene = FeederMapScene::getInstance();
  if (!cell.tile.empty()) tile_ = addChild(scene.getB("kuai/" + cell.tile));
  if (!cell.icon.empty()) {
    icon_ = addChild(scene.getB("icon/" + cell.icon));
    // Bottom-aligned in the cell, so a tall figure rises above it.
    icon_->setY(kCellHeight - icon_->height());
  }
}

void MapItem::setIcon(bool visible) {
  if (icon_) icon_->setVisible(visible);
}

}  // namespace feeder
