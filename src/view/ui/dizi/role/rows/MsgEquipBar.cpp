/*
 * Fills a row for one piece of gear: icon, tooltip, name, required level, and arrows for the stats
 * in which it differs from the piece in the slot. The constructor makes the fixed parts, and each
 * fill empties and rebuilds the comparison, whose length varies.
 */
#include "view/ui/dizi/role/rows/MsgEquipBar.h"

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/rtools/Colors.h"
#include "platform/data/Strings.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/loaders/CImageCache.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/role/SlotIcons.h"
#include "view/ui/dizi/role/rows/TipsDiziMatter.h"

namespace {

// Each stat is paired with its picture; a further pair adds a stat to the comparison without a
// change to the loop.
constexpr std::pair<int InfoDiziEquip::*, const char*> kCompared[] = {{&InfoDiziEquip::attack, "role/msg/img_attack"},
                                                                      {&InfoDiziEquip::defense, "role/msg/img_defense"},
                                                                      {&InfoDiziEquip::hp, "role/msg/img_hp"}};
constexpr int kStatPitch = 54;
constexpr char kBetter[] = "assets/images/img/youhua/greenArrowUp.png";
constexpr char kWorse[] = "assets/images/img/youhua/redArrowDown.png";

}  // namespace

MsgEquipBar::MsgEquipBar(const Backgrounds& backgrounds, Handler onButton) : MsgBar(backgrounds, std::move(onButton)) {
  icon_ = addAt<ItemMatterTbBox>(kIconAt);
  icon_->openTips();
  addPicture({kTextLeft, 43}, diziSheet(), "role/msg/lv");
  level_ = addLabel({kTextLeft + 32, 41}, "", {.color = ColorManager::TXT_COLOR_BLACK, .size = 20});
  comparison_ = addAt<RSprite>({kTextLeft, 70});
}

void MsgEquipBar::fill(const SlotItem& item, const SlotChoices& choices) {
  const Ref<InfoDiziEquip> gear = item.equip;
  showGearIcon(*icon_, gear);
  // The tooltip opens after fill has returned, so the closure holds its own references to the gear
  // and the body.
  icon_->setTipsFun([gear, body = choices.body] { return TipsDiziMatter::openFor(gear->matterTb, body); });
  showName(ConfigManager::areaLan == kAreaVietnam ? "" : gear->matterTb->name(), RTools::getHTMLColor(gear->colors));
  level_->setText(concat(gear->need_user_npc_level));

  comparison_->discardChildren();
  for (int x = 0; const auto& [stat, picture] : kCompared) {
    // An empty slot counts as 0 in each stat, so a piece with attack 40 gets an up arrow.
    const int worn = choices.current.equip ? *choices.current.equip.*stat : 0;
    // Equal stats take no space: if just defense and hp differ, they stand at 0 and 54. The worn
    // piece shows no arrows.
    if (*gear.*stat == worn) continue;
    comparison_->addPicture({x, 2}, diziSheet(), picture);
    comparison_->addAt<CImageCache>({x + 24, 0}, *gear.*stat > worn ? kBetter : kWorse);
    x += kStatPitch;
  }
}
