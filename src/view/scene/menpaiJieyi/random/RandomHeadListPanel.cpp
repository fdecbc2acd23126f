/*
 * Replaces all the cells at each new pick. They stand in a child of their own, so that clearing
 * them leaves the background in place.
 */
#include "view/scene/menpaiJieyi/random/RandomHeadListPanel.h"

#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"
#include "view/scene/menpaiJieyi/random/RandomHeadBox.h"

// Slot 7 is column 2 of row 1: 30 + 2 * 180 = 390 across and 7 + 180 = 187 down.
Point RandomHeadListPanel::slotAt(int index) { return {30.0 + (index % 5) * 180, 7.0 + (index / 5) * 180}; }

RandomHeadListPanel::RandomHeadListPanel() : RSprite(true) {
  MenpaiJieyiScene& scene = MenpaiJieyiScene::getInstance();
  add<Bitmap>(scene.bgPanel());
  cells_ = add<RSprite>(true);
  listen(*scene.manager(), InfoMPJYManager::EVENT_CREAT_RANDOM, [this] { rebuild(); });
}

void RandomHeadListPanel::rebuild() {
  cells_->disposeChildren();
  const std::vector<int> pick = MenpaiJieyiScene::getInstance().manager()->randomList;
  int slot = 0;
  for (const int id : pick) {
    cells_->addAt<RandomHeadBox>(slotAt(slot++), RandomHeadBox::kDisciple)->update(id);
  }
  // After a full pick slot is 9, the last place of the second row.
  if (pick.size() == InfoMPJYManager::RANDOM_MAX) cells_->addAt<RandomHeadBox>(slotAt(slot), RandomHeadBox::kReshuffle);
}
