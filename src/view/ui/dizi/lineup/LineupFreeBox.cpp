/*
 * Draws one disciple's head in a cell and, when he is held, offers him to the position cards as
 * TYPE_BOX_FREE, a type the strip does not take.
 */
#include "view/ui/dizi/lineup/LineupFreeBox.h"

#include "core/GameManager.h"
#include "platform/display/BitmapData.h"
#include "ui/icon/head/NpcColorHead.h"

LineupFreeBox::LineupFreeBox() {
  setMouseClick(true);
  // The transparent fill makes the whole cell answer a press, beside the head too.
  graphics().fillRect({0, 0, kSize.width, kSize.height}, 0, 0);
  head_ = addAt<NpcColorHead>({20, 1});
}

void LineupFreeBox::showData() {
  head_->setVisible(!isNull());
  if (isNull()) return;
  const InfoDiziNpc& disciple = *data();
  head_->updateColor(disciple.colors);
  head_->updateIconURL(disciple.getIconURL());
  head_->updateLevel(disciple.level);
  head_->updateName(disciple.npcName, disciple.colors);
  head_->updateStar(static_cast<int>(disciple.rate));
  head_->choseToShow(true, true);
  head_->setNameOffsetY(25);
}

void LineupFreeBox::showSelect() { head_->setSelected(select()); }

void LineupFreeBox::onStartDrag() {
  // A cell without a disciple has nothing to hand over.
  if (isNull()) return;
  const auto ghost = make<BitmapData>(kSize.width, kSize.height);
  ghost->draw(*this);
  setDragData(localTo(*GameManager::gameBox), ghost, TYPE_BOX_FREE, data());
}
