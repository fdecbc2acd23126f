#include "view/scene/fwqWarScene/bet/BetNpcHead.h"

#include "core/rtools/Colors.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

constexpr double kScale = 0.8;
constexpr double kWidth = 136, kPlateY = 76;

}  // namespace

BetNpcHead::BetNpcHead() : RSprite(true) {
  background_ = addAt<CSpriteImageCache>({26, 0});
  background_->setScale(kScale);
  portrait_ = addAt<CSpriteImageCache>({26, 0});
  portrait_->setScale(kScale);
  add<CSpriteImageCache>("assets/images/img/bg_npc_big/bg_name.png")->setPosition(0, kPlateY);
  name_ = addLabel({0, kPlateY + 4}, {}, {.size = 22, .bold = true, .width = kWidth, .align = TextAlign::Center});
}

void BetNpcHead::update(const std::string& name, int icon, int level) {
  const int grade = RTools::getLevelGrade(level);
  background_->update("assets/images/img/bg_npc_big/npc_bg_" + std::to_string(grade) + ".png");
  portrait_->update(icon > 0 ? "assets/images/icon/npc_icons/" + std::to_string(icon) + ".png" : std::string());
  name_->setColor(RTools::getTipsTFColor(grade));
  name_->setText(name);
}
