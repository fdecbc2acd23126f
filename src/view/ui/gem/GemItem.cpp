/*
 * Keeps a cell and its gem in step: update clears the last gem's picture, count, selection and
 * animation before it draws the next, so a cell can be reused. A tap emits only while gem_ is set.
 */
#include "view/ui/gem/GemItem.h"

#include "model/item/InfoGem.h"
#include "platform/display/Bitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gem/GemUI.h"

GemItem::GemItem(Ref<InfoGem> gem) {
  if (bgImg()) bgImg()->setBitmapData(gemSheet()->getBitmapData("bg_icon_gem"));
  setMouseEvent(true);
  setClickFunction([this] {
    if (gem_) emit(EVENT_GEM_SELECT);
  });
  update(std::move(gem));
}

void GemItem::update(Ref<InfoGem> gem) {
  updateTb(nullptr);
  stopMC();
  setSelect(false);
  setOwnNumVisible(false);
  setAlpha(0.5);
  gem_ = std::move(gem);
  if (!gem_) return;
  updateTb(gem_->matterTb);
  ownNum();
  setAlpha(1);
}

void GemItem::ownNum() {
  setOwnNumVisible(gem_ != nullptr);
  if (gem_) setOwnNum(gem_->ownNum);
}
