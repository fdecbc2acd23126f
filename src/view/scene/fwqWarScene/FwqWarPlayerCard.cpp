/*
 * Builds the card once, in its constructor, from the player's data at that moment; a later change
 * of name, level or head does not reach it.
 */
#include "view/scene/fwqWarScene/FwqWarPlayerCard.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/SupportBonus.h"

namespace {

constexpr int kLevelText = 41203;
constexpr double kHeadScale = 0.8;
constexpr double kHeadWidth = 104;  // The quality frame of a head.
constexpr double kPlateY = 80;

}  // namespace

FwqWarPlayerCard::FwqWarPlayerCard() {
  const UserDataManager& me = UserDataManager::getInstance();
  const int grade = RTools::getLevelGrade(me.level);
  const auto head = add<NpcColorHead>();
  head->setScale(kHeadScale);
  head->updateIconID(me.iconID);
  head->updateColor(grade);
  // The head is centred by its scaled frame: 104 * 0.8 is 83.2, which leaves 86.8, so x is 43.
  head->setX(std::floor((kWidth - kHeadWidth * kHeadScale) / 2));
  const auto plate = addPicture({}, FWQwarScene::getInstance()._bigImages, "blackBg");
  // The plate is added first and placed afterwards because its own width decides its x.
  plate->setPosition(std::floor((kWidth - plate->width()) / 2), kPlateY);
  // The name is escaped so that markup characters in it show as text.
  addLabel(
      {std::floor((kWidth - 135) / 2), kPlateY + 18}, escapeHtml(me.name),
      {.color = RTools::getTipsTFColor(grade), .size = 24, .bold = true, .width = 135, .align = TextAlign::Center});
  addLabel({0, kPlateY + 72}, Lan::t(kLevelText, SupportBonus::red(me.level)),
           {.color = 0xFFF1D4, .size = 26, .bold = true, .width = kWidth, .align = TextAlign::Center});
}
