/*
 * Turns an item record into the box's picture, suit mark and fragment mark.
 */
#include "ui/icon/ItemMatterTbBox.h"

#include "model/tb/item/MatterTb.h"
#include "ui/tips/item/TipsMatter.h"

ItemMatterTbBox::ItemMatterTbBox(Ref<MatterTb> record, double x, double y, int bigType, bool showBg)
    : ItemMatterBox("", x, y, bigType, showBg) {
  // Qualified because an override in a derived class cannot run during this constructor.
  ItemMatterTbBox::updateTb(std::move(record));
}

int ItemMatterTbBox::fragmentColor(Arg<const MatterTb> record) {
  return record && record->matter_type == MatterTb::kFragment ? record->colors : ItemBitmap::kNoMark;
}

void ItemMatterTbBox::updateTb(Ref<MatterTb> record) {
  record_ = std::move(record);
  // Makes the mark on the first update unless it was switched off, and must precede the icon,
  // which is ignored without a mark.
  setTaozhuangVisible(taozhuangVisible());
  setTaozhuangIcon(record_ ? record_->suffix : 0);
  updateURL(record_ ? record_->icon_url() : "", fragmentColor(record_));
}

void ItemMatterTbBox::openTips() {
  // Reads the record at the tap, so later updates need no new call.
  bindTips([this] { return record_ ? BasicTips::open<TipsMatter>(record_) : nullptr; });
}
