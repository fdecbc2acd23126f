/*
 * Draws one start point from its key and keeps the cell it stands for; selecting it shows the
 * second frame and turns its input off.
 */
#include "view/scene/feeder/SelectPointItem.h"

#include <array>

#include "view/scene/feeder/FeederMapScene.h"

namespace feeder {
namespace {

constexpr std::array<const char*, 5> kTiles{"2", "4", "3", "5", "1"};
constexpr Point kTileAt{22, 22};

}  // namespace

std::string SelectPointItem::tileOf(int key) {
  // Key 0 gives "2" and key 3 gives "5"; a key outside the table, such as -1 or 7, gets the last
  // tile, "1".
  return key >= 0 && key < std::ssize(kTiles) ? kTiles[key] : kTiles.back();
}

SelectPointItem::SelectPointItem(int key, int cell) : RSprite(true), cell_(cell) {
  FeederMapScene& scene = FeederMapScene::getInstance();
  addChild(scene.getB("images/box"));
  addChild(scene.getB("kuai/" + tileOf(key), kTileAt.x, kTileAt.y));
  frame_ = addChild(scene.getB("images/boxs"));
  frame_->setVisible(false);
}

void SelectPointItem::setSelect(bool selected) {
  selected_ = selected;
  // The token stands on the chosen point already.
  setMouseEvent(!selected, InputOff::kChosen);
  frame_->setVisible(selected);
}

}  // namespace feeder
