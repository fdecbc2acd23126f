#include "view/scene/fwqWarScene/bet/BetNpcHead.h"

#include <algorithm>
#include <cmath>

#include "core/rtools/Colors.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/text/RTextField.h"

namespace {

constexpr double kScale = 0.8;
constexpr double kPlateY = 76, kPlateHeight = 32;
constexpr double kNameInset = 6;  // From the plate's sides to the name.
constexpr double kNameSize = 22;
// A name that one line of the widest plate could hold only below this size takes two lines of it.
constexpr double kSmallestName = 14;
constexpr char kPlate[] = "assets/images/img/bg_npc_big/bg_name.png";
constexpr Padding kPlateCorners{10};

}  // namespace

BetNpcHead::BetNpcHead(double widest) : RSprite(true), widest_(std::max(widest, kWidth)) {
  background_ = addAt<CSpriteImageCache>({26, 0});
  background_->setScale(kScale);
  portrait_ = addAt<CSpriteImageCache>({26, 0});
  portrait_->setScale(kScale);
  plate_ = addAt<PGrid9BasicPanel>({0, kPlateY}, kWidth, kPlateHeight, kPlateCorners, kPlate);
  showName({}, 0xFFFFFF);
}

void BetNpcHead::update(const std::string& name, int icon, int level) {
  const int grade = RTools::getLevelGrade(level);
  background_->update("assets/images/img/bg_npc_big/npc_bg_" + std::to_string(grade) + ".png");
  portrait_->update(icon > 0 ? "assets/images/icon/npc_icons/" + std::to_string(icon) + ".png" : std::string());
  showName(name, RTools::getTipsTFColor(grade));
}

// The plate grows to the name at its full size as far as it may; a longer name is set smaller on it, and one that
// would be too small on one line takes two, the plate growing downwards to hold them.
void BetNpcHead::showName(const std::string& name, uint32_t color) {
  if (name_) name_->removeFromParent();
  LabelStyle style{.color = color, .size = kNameSize, .bold = true};
  const double natural = RTextField::label({}, escapeHtml(name), style)->textWidth();
  const double plateWidth = std::clamp(std::ceil(natural) + 2 * kNameInset, kWidth, widest_);
  const double plateX = std::floor((kWidth - plateWidth) / 2);
  style.width = plateWidth - 2 * kNameInset;
  style.align = TextAlign::Center;
  style.twoLinesBelow = kSmallestName;
  name_ = addLabel({plateX + kNameInset, kPlateY}, escapeHtml(name), style);
  // Two lines take the plate's height with the margin round them.
  const bool lines = name_->numLines() > 1;
  const double height = lines ? name_->height() : name_->textHeight();
  const double plateHeight = std::max(kPlateHeight, std::ceil(height));
  name_->setY(kPlateY + std::floor((plateHeight - height) / 2));
  plate_->setX(plateX);
  plate_->update(plateWidth, plateHeight);
}
