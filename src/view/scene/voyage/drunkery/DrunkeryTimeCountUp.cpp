#include "view/scene/voyage/drunkery/DrunkeryTimeCountUp.h"

#include "core/rtools/Format.h"
#include "platform/text/TextField.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"

DrunkeryTimeCountUp::DrunkeryTimeCountUp(int seconds) {
  text_ = addLabel({}, {}, {.color = 0x530E06, .size = 28, .bold = true, .width = kWidth, .align = TextAlign::Center});
  updateSec(seconds);
  LoginDataManger::getInstance().addObserver(this);
}

void DrunkeryTimeCountUp::updateSec(int seconds) {
  value_ = seconds;
  showNext();
}

void DrunkeryTimeCountUp::showNext() {
  if (!text_) return;
  text_->setHtml(RTools::secToClockStr(value_));
  ++value_;
}

void DrunkeryTimeCountUp::dispose() {
  LoginDataManger::getInstance().removeObserver(this);
  RSprite::dispose();
  text_.reset();
}
