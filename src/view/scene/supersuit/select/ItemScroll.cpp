/*
 * Fills one box of the ring from its furnace record and passes taps on. setData creates the
 * picture, the glow and the button, while the press and selection handlers check for them and so
 * may run before any data has come.
 */
#include "view/scene/supersuit/select/ItemScroll.h"
#include "platform/data/Strings.h"

#include "gpu/button/CButton3DEasy.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "ui/tips/BasicTips.h"
#include "ui/tips/suit/TipsTaozhuang.h"
#include "view/guide/GuideManager.h"
#include "view/scene/supersuit/SuperSuitScene3D.h"
#include "view/scene/supersuit/model/HuoluData.h"

namespace {

constexpr double kButtonBelow = 160;

}  // namespace

void ItemScroll::setData(AnyRecord record) {
  SBasicImageBox3D::setData(std::move(record));
  // A box can be given data again, so the children of the former record go first; a record of
  // another type leaves the box empty.
  discardChildren();
  const auto furnace = dataAs<HuoluData>();
  if (!furnace) return;
  const Ref<CTextureAtlas>& atlas = SuperSuitScene3D::current().txtureAtals();

  const auto picture = add<CImageTextture3D>(atlas->texture(concat("img", furnace->node)), true);
  picture->centerOn({});
  takeTapsOn(*picture);
  hover_ = add<CImageTextture3D>(atlas->texture("hover"));
  hover_->centerOn({});
  hover_->setVisible(false);
  view_ = add<CButton3DEasy>(atlas, "btn", [this, suit = furnace->node] {
    if (selected()) BasicTips::open<TipsTaozhuang>(Value(suit));
  });
  view_->centerOn({0, kButtonBelow});
  // The new button has not yet heard whether this box is selected, so the state is applied by
  // hand.
  onSelectedChanged();
}

// The suit's button works only on the furnace at the front; the others wait for their turn there, greyed.
void ItemScroll::onSelectedChanged() {
  if (view_) view_->setEnabled(selected());
}

void ItemScroll::onDown() {
  if (hover_) hover_->setVisible(true);
}

void ItemScroll::onUp() {
  if (hover_) hover_->setVisible(false);
}

// The guide's step is marked done before the click goes on to the listeners, whichever furnace was
// tapped.
void ItemScroll::onClick() {
  GuideManager::getInstance().done({SuperSuitGuide::kRing});
  dispatchClickEvent();
}
