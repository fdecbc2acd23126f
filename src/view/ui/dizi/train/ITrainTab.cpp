/*
 * Gives the training pages their common handling of the shown disciple: show stores him and has
 * the page redraw through infoChange, and announceChange starts a new round after a server answer.
 */
#include "view/ui/dizi/train/ITrainTab.h"

#include "core/ColorManager.h"
#include "view/ui/dizi/data/DiziDataManager.h"

void ITrainTab::show(Ref<InfoDiziNpc> disciple) {
  setVisible(bool(disciple));
  if (!disciple) return;
  // Stored before infoChange, which can therefore rely on a disciple. A null one leaves the
  // earlier disciple_ in place on the hidden page.
  disciple_ = std::move(disciple);
  infoChange();
}

// Needs a disciple_, so it may be called only after the first show with one.
bool ITrainTab::showsSectLeader() const { return disciple_->npcID == DiziDataManager::getInstance().zm_id; }

Ref<TextField> ITrainTab::addNotice(std::string html, double width) {
  // Centred on the page: a width of 350 starts at (370 - 350) / 2 = 10.
  return addLabel({(kSize.width - width) / 2, 36}, std::move(html),
                  {.color = ColorManager::TXT_COLOR_BLACK,
                   .size = 22,
                   .width = width,
                   .align = TextAlign::Center,
                   .wrap = true,
                   .leading = 4});
}

void ITrainTab::announceChange(int npcID) {
  DiziDataManager& cache = DiziDataManager::getInstance();
  if (npcID == cache.currNpcID && cache.findDizi(npcID)) cache.showDizi({npcID});
}
