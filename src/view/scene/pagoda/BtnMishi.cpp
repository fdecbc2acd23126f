/*
 * Turns a tap into a change of mode: tapped() locks the button, starts the timer that unlocks it
 * and hands the opposite mode to the owner's action through setIsPVE(). The picture changes in
 * updateBtnStatus(), which the owner must call for itself.
 */
#include "view/scene/pagoda/BtnMishi.h"

#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"

BtnMishi::BtnMishi(ClickAction onClick, Duration delay) : RSprite(true), onClick_(std::move(onClick)), delay_(delay) {}

void BtnMishi::build(Arg<CBigImages> sheet) {
  sheet_ = sheet.get();
  button_ = add<PBmpButton>(sheet, "btn_enter", [this] { tapped(); });
  button_->setPosition(-button_->width() / 2, -button_->height() / 2);
}

void BtnMishi::setIsPVE(bool isPve) {
  isPVE_ = isPve;
  if (onClick_) onClick_(isPve);
}

void BtnMishi::updateBtnStatus(bool isPve) {
  isPVE_ = isPve;
  if (button_) button_->updateBigImages(sheet_, isPve ? "btn_enter" : "btn_back");
}

void BtnMishi::tapped() {
  if (locked_) return;
  // Locked before the action runs, so a tap arriving during it is already dropped.
  locked_ = true;
  unlock_ = after(delay_, [this] { locked_ = false; });
  setIsPVE(!isPVE_);
}

void BtnMishi::dispose() {
  unlock_.cancel();
  RSprite::dispose();
  locked_ = false;
  isPVE_ = true;
  sheet_ = nullptr;
  button_ = nullptr;
}
