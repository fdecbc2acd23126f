/*
 * Rebuilds the whole icon on every update: a background, then the row's picture over it, both in
 * one container so that a single grey filter covers them.
 */
#include "ui/icon/TequanIcon.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/shop/TequanTb.h"
#include "platform/data/Strings.h"
#include "ui/base/RFilter.h"
#include "ui/loaders/CImageCache.h"
#include "ui/tips/small/TequanIconTipsData.h"

namespace {

constexpr Point kIconAt{12, 11};

}  // namespace

TequanIcon::TequanIcon(int id, bool gray) : RSprite(true) { update(id, gray); }

void TequanIcon::update(int id, bool gray) {
  disposeNoEvent();
  const auto pictures = add<RSprite>();
  pictures->add<CImageCache>("assets/images/ui/dadianUI/bg_icon.png");
  // The renderer keeps a filter's result as one still picture.
  if (gray) pictures->setFilter(RFilter::COLOR_MATRIX_BW);

  const auto privilege = getTb<TequanTb>(id);
  // Set for both outcomes, so that an id without a row also switches off the tip that an earlier
  // id had switched on.
  setOpenTips(static_cast<bool>(privilege));
  if (!privilege) return;
  pictures->addAt<CImageCache>(kIconAt, concat("assets/images/icon/tequan/big/", privilege->icon, ".png"));
  setTipsData(make<TequanIconTipsData>(id, gray));
}
