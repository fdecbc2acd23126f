/*
 * Keeps the last view and the last disciple announced by the cache's two events, so that a change
 * of either redraws with the other unchanged.
 */
#include "view/ui/dizi/role/DiziRoleRtPanel.h"

#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/role/DiziInfoPanel.h"
#include "view/ui/dizi/role/DiziZuhePanel.h"

DiziRoleRtPanel::DiziRoleRtPanel() : RSprite(true) {
  setClipRect(Rect{0, 0, 400, 560});
  DiziDataManager& cache = DiziDataManager::getInstance();
  listen(cache, DiziEvents::SHOW_DIZI_INFO_ZHUHE, [this](DiziEvents::SideView view) {
    view_ = view;
    redraw();
  });
  listen(cache, DiziEvents::CHANGE_SHOW_DIZI, [this, &cache](const DiziEvents::Shown& shown) {
    disciple_ = cache.findDizi(shown.npcID);
    redraw();
  });
}

// Hides the other panel before showing the wanted one, as both are children of this sprite.
// disciple_ may be null here, and is passed on as it is.
void DiziRoleRtPanel::redraw() {
  if (view_ == DiziEvents::SideView::Details) {
    if (combinations_) combinations_->hide();
    if (!details_) details_ = add<DiziInfoPanel>();
    details_->show(disciple_);
  } else {
    if (details_) details_->hide();
    if (!combinations_) combinations_ = add<DiziZuhePanel>();
    combinations_->show(disciple_);
  }
}
