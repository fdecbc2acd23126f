/*
 * Resolves a drop record to its reward and derives the icon, the fragment mark and the tip
 * description from it. `updateData` does all of this at once, so that the record, the reward and
 * the picture stay in step.
 */
#include "ui/icon/ItemDropDataBox.h"

#include "model/drop/RGetDropItem.h"
#include "model/tb/drop/OtherResourceTb.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/skill/SkillTb.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/tips/drop/OtherResourceTipsData.h"
#include "ui/tips/drop/TipsDrop.h"
#include "ui/tips/item/MatterTipsData.h"
#include "ui/tips/skill/SkillTipsData.h"

namespace {

// Each branch reads the table record that belongs to the drop's type; other types have no
// description.
Ref<RTipsData> describe(const DropRecord& drop, const DropItem& reward) {
  if (drop.type == DropRecord::kMatter) return make<MatterTipsData>(reward.matterTb, reward.matterTb->refine_id);
  if (drop.type == DropRecord::kSkill) return make<SkillTipsData>(reward.skillTb);
  if (drop.type == DropRecord::kOther) return make<OtherResourceTipsData>(reward.otherResourceTb);
  return nullptr;
}

}  // namespace

ItemDropDataBox::ItemDropDataBox(std::optional<DropRecord> data, double x, double y, int bigType, bool showBg,
                                 bool isOpenTips)
    : ItemDropBox("", x, y, bigType, showBg) {
  setMouseEvent(true);
  // The record is read when the tip opens, so the function set here also serves later records.
  if (isOpenTips) setTipsFun([this] { return data_ ? TipsDrop::openFor(*data_) : nullptr; });
  updateData(std::move(data));
}

// A record whose reward is not found empties the icon and the description but still takes input,
// since that depends on the record alone.
void ItemDropDataBox::updateData(std::optional<DropRecord> data) {
  data_ = std::move(data);
  reward_ = data_ ? RGetDropItem::getDropItem(*data_) : nullptr;
  setTipsData(reward_ ? describe(*data_, *reward_) : nullptr);
  // Only items can be fragments; the other types pass no item record and so get no mark.
  const bool isItem = reward_ && data_->type == DropRecord::kMatter;
  updateURL(reward_ ? reward_->icon : "", ItemMatterTbBox::fragmentColor(isItem ? reward_->matterTb : nullptr));
  // An empty slot has no tip to open.
  setMouseEvent(data_.has_value(), InputOff::kEmpty);
}
