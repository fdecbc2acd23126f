#include "ui/icon/head/HeadPlates.h"

#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/CImageCache.h"

namespace {

constexpr Point kDigitsAt{65, 0};
constexpr Point kNamePlateAt{-8, 0};
constexpr Point kNameMiddle{60, 2};

}  // namespace

LevelPlate::LevelPlate(int digitStyle) {
  setY(kY);
  add<CImageCache>("assets/images/img/bg_npc_big/lv.png");
  digits_ = addAt<CBmpNumEasy>(kDigitsAt, 0, digitStyle);
}

void LevelPlate::setLevel(int level) { digits_->update(level); }

NamePlate::NamePlate() {
  setY(kY);
  addAt<CImageCache>(kNamePlateAt, "assets/images/img/bg_npc_big/bg_name.png");
  text_ = addLabel(kNameMiddle, "");
}

void NamePlate::setText(const std::string& name, uint32_t color) {
  text_->setText(name);
  text_->setColor(color);
  text_->setX(kNameMiddle.x - text_->textWidth() / 2);
}
