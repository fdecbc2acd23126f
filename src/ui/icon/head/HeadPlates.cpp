#include "ui/icon/head/HeadPlates.h"

#include <algorithm>
#include <cmath>

#include "platform/text/TextField.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/CImageCache.h"
#include "ui/text/RTextField.h"

namespace {

constexpr Point kDigitsAt{65, 0};
constexpr Point kNamePlateAt{-8, 0};
constexpr Size kNamePlate{136, 32};
constexpr Padding kNamePlateCorners{10};
constexpr double kNameMargin = 4;  // Each side of the name's room on the plate; a longer name is set smaller.
constexpr double kNameSize = 24;
// A name that one line could hold only below this size, as the card shows it, takes two lines of it.
constexpr double kSmallestName = 14;

}  // namespace

LevelPlate::LevelPlate(int digitStyle) {
  setY(kY);
  add<CImageCache>("assets/images/img/bg_npc_big/lv.png");
  digits_ = addAt<CBmpNumEasy>(kDigitsAt, 0, digitStyle);
}

void LevelPlate::setLevel(int level) { digits_->update(level); }

NamePlate::NamePlate() {
  setY(kY);
  plate_ = addAt<PGrid9BasicPanel>(kNamePlateAt, kNamePlate.width, kNamePlate.height, kNamePlateCorners,
                                   "assets/images/img/bg_npc_big/bg_name.png");
  setText({}, 0xFFFFFF);
}

// A name on two lines that the plate cannot hold has the plate grow downwards to them, the card above staying clear.
void NamePlate::setText(const std::string& name, uint32_t color) {
  if (text_) text_->removeFromParent();
  // A card set smaller, as the pagoda's floor keepers, sets its name smaller with it: the least size is the one shown.
  const double cardScale = parent() && parent()->scaleX() > 0 ? parent()->scaleX() : 1;
  const double smallest = std::min(kNameSize, kSmallestName / cardScale);
  const double width = std::max(kNamePlate.width, width_);
  const double left = kNamePlateAt.x - (width - kNamePlate.width) / 2;
  plate_->setX(left);
  // On the dark plate a dark quality colour keeps its meaning and gets the pale glow of names on dark plates.
  text_ = RTextField::nameOnDark({left + kNameMargin, kNamePlateAt.y}, name, color,
                                 {.size = kNameSize,
                                  .width = width - 2 * kNameMargin,
                                  .align = TextAlign::Center,
                                  .twoLinesBelow = smallest,
                                  .least = TextField::kReadableSize / cardScale});
  addChild(text_);
  // The lines' box, without the margin round it, stands in the middle of the plate.
  const double height = text_->height() - 2 * TextField::kGutter;
  const double plateHeight = std::max(kNamePlate.height, std::ceil(height));
  text_->setY(kNamePlateAt.y - TextField::kGutter + std::floor((plateHeight - height) / 2));
  plate_->update(width, plateHeight);
}
