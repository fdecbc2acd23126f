/*
 * Draws a card as its picture with a yellow highlight above it, and passes taps to RankUI, which
 * handles the choice.
 */
#include "view/ui/rank/RankBtnItem.h"
#include "platform/data/Strings.h"

#include "view/ui/rank/RankUI.h"

RankBtnItem::RankBtnItem() { setMouseClick(true); }

void RankBtnItem::showData() {
  disposeChildren();
  // disposeChildren has disposed the old highlight, and showSelect must not touch it when the card
  // is empty.
  highlight_ = nullptr;
  if (isNull()) return;
  addChild(RankUI::getInstance().getB(concat("btn_", data().index)));
  highlight_ = addChild(RankUI::getInstance().getB("yellow"));
  highlight_->setVisible(select());
}

void RankBtnItem::showSelect() {
  if (highlight_) highlight_->setVisible(select());
}

void RankBtnItem::mouseClickFun() { RankUI::getInstance().chooseCard(*this); }
