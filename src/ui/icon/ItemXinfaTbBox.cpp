/*
 * Shows the picture of an inner art's record and opens its tooltip.
 */
#include "ui/icon/ItemXinfaTbBox.h"

#include "model/tb/skill/XinfaTb.h"
#include "ui/tips/skill/TipsXinfa.h"

ItemXinfaTbBox::ItemXinfaTbBox(Ref<XinfaTb> record, double x, double y, int bigType, bool showBg)
    : ItemXinfaBox("", x, y, bigType, showBg) {
  // Qualified, as a derived override cannot run yet.
  ItemXinfaTbBox::updateTb(std::move(record));
}

void ItemXinfaTbBox::updateTb(Ref<XinfaTb> record) {
  record_ = std::move(record);
  updateURL(record_ ? record_->icon_url() : "");
}

void ItemXinfaTbBox::openTips() {
  // `getTips` runs at the tap and so uses the record held then; without one it opens nothing.
  bindTips([this] { return getTips(); });
}

Ref<BasicTips> ItemXinfaTbBox::getTips() { return record_ ? BasicTips::open<TipsXinfa>(record_) : nullptr; }
