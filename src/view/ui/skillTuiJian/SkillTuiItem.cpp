/*
 * Reads the skill's record and the player's skill list once, in the constructor, and derives both
 * flags and the mark from them. An answer that comes later does not change an item already made.
 */
#include "view/ui/skillTuiJian/SkillTuiItem.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/display/Bitmap.h"
#include "ui/icon/ItemSkillIDBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/skillTuiJian/SkillTuiJian.h"

namespace {

constexpr Point kMarkAt{52, -6};
constexpr Duration kBlink = 150ms;

}  // namespace

SkillTuiItem::SkillTuiItem(int id, double x, double y) : RSprite(true) {
  setPosition(x, y);
  skillTb = getTb<SkillTb>(id);
  addChild(make<ItemSkillIDBox>(id, 0, 0, 0, true, skillTb ? skillTb->colors : 0));
  SkillTuiJian& advice = SkillTuiJian::getInstance();
  const auto& owned = advice.skillList();
  // Ownership goes by node, not by id. Before the first answer, or without a record, the skill
  // counts as not owned.
  const auto found = owned && skillTb ? owned->find(skillTb->node) : decltype(owned->end()){};
  hasSkill = owned && skillTb && found != owned->end();
  inUse = hasSkill && found->second.user_npc_id > 0;
  mark_ = addPicture(kMarkAt, advice.bigImages(), !hasSkill ? "img_wu" : inUse ? "img_yong" : "img_xian");
}

void SkillTuiItem::check() {
  if (hasSkill) return;
  mark_->setVisible(false);
  // The mark stays hidden for 150 ms and then returns.
  after(kBlink, [this] { mark_->setVisible(true); });
}
