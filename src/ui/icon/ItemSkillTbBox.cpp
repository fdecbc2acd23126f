/*
 * Feeds a skill record's quality and picture to the skill box and opens its tooltip on a tap.
 */
#include "ui/icon/ItemSkillTbBox.h"

#include "model/tb/skill/SkillTb.h"
#include "ui/tips/skill/TipsSkill.h"

ItemSkillTbBox::ItemSkillTbBox(Ref<SkillTb> record, double x, double y, int bigType, bool showBg, Action onLoaded,
                               int quality)
    : ItemSkillBox("", x, y, bigType, showBg, quality, std::move(onLoaded)) {
  // Qualified, since overrides of derived classes are not reachable during construction.
  ItemSkillTbBox::updateTb(std::move(record));
}

void ItemSkillTbBox::updateTb(Ref<SkillTb> record) {
  record_ = std::move(record);
  // Without a record the background keeps its last quality, at first the one given to the
  // constructor.
  if (record_) updateBg(record_->colors);
  updateURL(record_ ? record_->icon_url() : "");
}

void ItemSkillTbBox::openTips() {
  bindTips([this] { return record_ ? BasicTips::open<TipsSkill>(record_) : nullptr; });
}
