/*
 * Lays out an enemy's card at fixed pixel positions, once, in the constructor. The NPCTb row
 * supplies the portrait, level, name, numbers and skills, while the sheet passed in supplies the
 * attribute background and the skill heading. No reference to the row is kept, so another enemy
 * needs another panel.
 */
#include "view/scene/story/stage/NpcInfoPanel.h"

#include "core/ColorManager.h"
#include "core/rtools/Colors.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemSkillTbBox.h"
#include "ui/icon/head/CNPCHead2.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr Point kHeadAt{60, 70};
constexpr Point kLevelPlateAt{48, 174};
constexpr Point kLevelAt{112, 178};
constexpr int kLevelDigits = 2;
constexpr Point kNameAt{25, 215};
constexpr int kNameWidth = 170;
constexpr int kNameLine = 32;
constexpr Point kAttributesAt{205, 55};
// Counted from kAttributesAt: the first number lands at x 205 + 88 = 293, y 55 + 12 = 67.
constexpr Point kFirstNumberAt{88, 12};
constexpr Size kNumberPitch{185, 48};
constexpr Point kSkillHeaderAt{205, 228};
constexpr Point kFirstSkillAt{235, 282};
constexpr int kSkillPitch = 115;

}  // namespace

NpcInfoPanel::NpcInfoPanel(CBigImages& sheet, const NPCTb& enemy) : RSprite(true) {
  addPortrait(enemy);
  addAttributes(sheet, enemy);
  addSkills(sheet, enemy);
}

void NpcInfoPanel::addPortrait(const NPCTb& enemy) {
  addAt<CNPCHead2>(kHeadAt, enemy.icon_url());
  addImage(kLevelPlateAt, "assets/images/img/bg_npc_big/lv.png");
  addAt<CBmpNumEasy>(kLevelAt, enemy.level_init, kLevelDigits);

  const LabelStyle style{
      .color = RTools::getTFColor(enemy.colors), .width = kNameWidth, .align = TextAlign::Center, .wrap = true};
  // A title takes the first line and pushes the name from y 215 down to 247. Without one the name
  // itself stands at 215.
  Point at = kNameAt;
  if (!enemy.title.empty()) {
    addLabel(at, enemy.title, style);
    at.y += kNameLine;
  }
  addLabel(at, enemy.simpleName(), style);
}

void NpcInfoPanel::addAttributes(CBigImages& sheet, const NPCTb& enemy) {
  addPicture(kAttributesAt, sheet, "img_infoBg");
  // Grouped by column, so the left one reads hp, attack, defense downwards. The last number,
  // in_force, lands at x 293 + 185 = 478, y 67 + 2 * 48 = 163.
  const int columns[2][3] = {{enemy.hp, enemy.attack, enemy.defense}, {enemy.shenfa, enemy.bone, enemy.in_force}};
  for (int column = 0; column < 2; ++column) {
    for (int row = 0; row < 3; ++row) {
      addLabel(kAttributesAt + kFirstNumberAt + Point(column * kNumberPitch.width, row * kNumberPitch.height),
               concat(columns[column][row]), {.color = ColorManager::TXT_COLOR_ORANGE, .size = 28});
    }
  }
}

void NpcInfoPanel::addSkills(CBigImages& sheet, const NPCTb& enemy) {
  addPicture(kSkillHeaderAt, sheet, "img_skillName");
  Point at = kFirstSkillAt;
  for (const double id : {enemy.fight_skill_1, enemy.fight_skill_2, enemy.fight_skill_3}) {
    // A skipped slot takes no room: with skills in slots 1 and 3 only, the icons stand at x 235
    // and 350.
    if (id <= 0) continue;
    addAt<ItemSkillTbBox>(at, getTb<SkillTb>(toInt(id)))->openTips();
    at.x += kSkillPitch;
  }
}
