#include "ui/icon/head/HeadPlates.h"

#include "core/rtools/Colors.h"
#include "ui/base/RFilter.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/CImageCache.h"

namespace {

constexpr Point kDigitsAt{65, 0};
constexpr Point kNamePlateAt{-8, 0};
constexpr Point kNameMiddle{60, 2};
constexpr double kNameRoom = 128;  // A longer name shrinks.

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
  // On the dark plate a dark quality colour keeps its meaning and gets the pale glow of names on dark plates.
  if (RTools::isDarkInk(color)) {
    text_->setFilter(RFilter::GLOW_PALE);
  } else {
    text_->clearFilters();
  }
  const double scale = std::min(1.0, kNameRoom / std::max(1.0, text_->textWidth()));
  text_->setScale(scale);
  text_->setPosition(kNameMiddle.x - text_->textWidth() * scale / 2,
                     kNameMiddle.y + text_->textHeight() * (1 - scale) / 2);
}
