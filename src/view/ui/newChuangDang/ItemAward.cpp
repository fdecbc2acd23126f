/*
 * Chooses the icon and the tip for one award by the reward's type. With a quality sheet, the icon
 * loses its own frame, shrinks to 0.8 and lies on a background from that sheet; without one, it is
 * framed and full size.
 */
#include "view/ui/newChuangDang/ItemAward.h"

#include "model/drop/DropItem.h"
#include "model/drop/DropRecord.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/display/Bitmap.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/tips/CTips.h"
#include "ui/tips/skill/SkillTipsData.h"

namespace {

constexpr const char* kQualityBackgrounds[] = {"iconbg_white", "iconbg_green", "iconbg_blue", "iconbg_purple",
                                               "iconbg_orange"};
constexpr double kScaleOnBackground = 0.8;

}  // namespace

ItemAward::ItemAward(const DropItem& reward, int sizeClass, Arg<CBigImages> qualitySheet) : RSprite(true) {
  // A reward without matterTb counts as quality 0 and gets no background. Qualities start at 1, so
  // 3 takes index 2, "iconbg_blue".
  const int quality = reward.matterTb ? reward.matterTb->colors : 0;
  if (qualitySheet && quality >= 1 && quality <= std::ssize(kQualityBackgrounds)) {
    addPicture({}, qualitySheet, kQualityBackgrounds[quality - 1]);
  }
  const auto icon = addIcon(reward, sizeClass, !qualitySheet);
  if (qualitySheet) icon->setScale(kScaleOnBackground);
}

Ref<ItemMatterBox> ItemAward::addIcon(const DropItem& reward, int sizeClass, bool framed) {
  if (reward.type == DropRecord::kMatter) {
    const auto item = add<ItemMatterTbBox>(reward.matterTb, kInset, kInset, sizeClass, framed);
    item->isClickTipsCut = false;
    item->openTips();
    return item;
  }
  const auto icon = add<ItemMatterBox>(reward.icon, kInset, kInset, sizeClass, framed);
  // This type leaves before any tip is bound; of the rest, skills get a data tip and the others
  // plain text.
  if (reward.type == DropRecord::kTeacher) return icon;
  icon->setMouseEnabled(true);
  if (reward.type == DropRecord::kSkill) {
    icon->isClickTipsCut = false;
    icon->setTipsData(make<SkillTipsData>(reward.skillTb));
    icon->setOpenTips(true);
  } else {
    CTips::bindingTxt(icon, reward.text);
  }
  return icon;
}
