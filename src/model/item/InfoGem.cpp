/*
 * Ties a gem to its table row, found by the id in server data or given directly, and links it to
 * the gem one level higher. That link is made on the first request and dropped whenever another
 * row is bound.
 */
#include "model/item/InfoGem.h"

#include "model/tb/TbResourceManager.h"

InfoGem::InfoGem(const Value& data) {
  if (data.isNull()) return;
  copyColumns(data, CopyRule::Present, {{"sys_matter_id", sysMatterId}, {"own_num", ownNum}, {"need_gold", need_gold}});
  bind(getTb<MatterTb>(sysMatterId));
}

void InfoGem::updateMatterTb(const Ref<MatterTb>& row) {
  sysMatterId = ownNum = need_gold = level = 0;
  bind(row);
}

void InfoGem::bind(const Ref<MatterTb>& row) {
  next_.reset();
  matterTb = row;
  // After the constructor an unknown gem still has the id it was read with, but level 0.
  if (!row) return;
  sysMatterId = row->sys_matter_id;
  level = row->need_user_level;
}

Ref<InfoGem> InfoGem::getNextInfoGem() {
  if (next_ || !matterTb) return next_;
  // The row's re_effect_a serves as the item id of the next gem.
  if (const auto row = getTb<MatterTb>(matterTb->re_effect_a)) {
    next_ = make<InfoGem>();
    next_->bind(row);
  }
  return next_;
}
