/*
 * Builds an item box captioned with a fixed label and the gift's value; only the owned count is
 * redrawn later, by update() from the same shared record.
 */
#include "view/ui/celebrity/MingrenXihaopinBox.h"

#include "core/Lan.h"
#include "platform/text/TextField.h"
#include "ui/tips/item/MatterTipsData.h"

namespace {

constexpr uint32_t kGainLabel = 17025;
constexpr double kGainY = 120;
constexpr double kRangeSpan = 70;

}  // namespace

// The base is initialised before the members, so it reads info->matterTb before info is moved into
// info_.
MingrenXihaopinBox::MingrenXihaopinBox(Ref<InfoMingrenXihaopin> info)
    : ItemMatterTbBox(info->matterTb), info_(std::move(info)) {
  setMouseEvent(true);
  if (info_->matterTb) setTipsData(make<MatterTipsData>(info_->matterTb));
  setOpenTips(true);
  addLabel({0, kGainY - 28}, Lan::t(kGainLabel),
           {.color = 0x530E06, .size = 20, .width = kRangeSpan, .align = TextAlign::Center});
  addLabel({0, kGainY}, info_->value, {.color = 0xE60000, .size = 20, .width = kRangeSpan, .align = TextAlign::Center});
  update();
}

void MingrenXihaopinBox::update() {
  setOwnNumVisible(info_->num >= 1);
  if (info_->num >= 1) setOwnNum(info_->num, 1);
}
