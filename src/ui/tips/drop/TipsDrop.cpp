/*
 * Builds a new body at each show and disposes of it on hiding, because the drop's type decides
 * which class the body has.
 */
#include "ui/tips/drop/TipsDrop.h"

#include "model/tb/item/MatterTb.h"
#include "ui/tips/TipsBgContainer.h"
#include "ui/tips/drop/TipsDropTools.h"
#include "ui/tips/item/TipsMatterBasic.h"

void TipsDrop::prepareShow() {
  TipsMatterTaozhuang::prepareShow();
  removeBody();
  body_ = TipsDropTools::getDropTipsElement(data().value());
  scroller_->addElement(body_);
  element().as<TipsBgContainer>()->reInitBg();
  // An item's body is a TipsMatterBasic; for a body of another kind the cast gives null and no
  // suit is offered.
  if (const auto rows = body_.as<TipsMatterBasic>()) offerSuitOf(rows->data());
}

void TipsDrop::prepareHide() {
  TipsMatterTaozhuang::prepareHide();
  removeBody();
}

void TipsDrop::removeBody() {
  if (!body_) return;
  scroller_->removeElement(body_);
  body_->dispose();
  body_.reset();
}
