/*
 * Draws the token icon and keeps the number beside it in step with the panel. The count is never
 * stored here: each redraw reads it from the panel's record, at construction and again on each
 * token event.
 */
#include "view/ui/dailyTask/TokenCount.h"

#include "core/rtools/Format.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/drop/OtherResourceTb.h"
#include "ui/base/RFilter.h"
#include "ui/tips/drop/TipsOther.h"
#include "view/ui/dailyTask/DailyTask.h"

namespace {

constexpr int kTokenResource = 710;
constexpr Point kCountAt{52, 8};
constexpr uint32_t kCountColor = 0xFFEA00;

}  // namespace

TokenCount::TokenCount() : RSprite(true) {
  DailyTask& panel = DailyTask::getInstance();
  icon_ = add<RSprite>(true);
  icon_->addPicture({}, panel.bigImages(), "活跃令");
  icon_->setTipsFun([] { return BasicTips::open<TipsOther>(getTb<OtherResourceTb>(kTokenResource)); });
  count_ = addLabel(kCountAt, "", {.color = kCountColor, .size = 26, .outline = RFilter::BORDER_BLACK});
  listen(panel, DailyTask::EVENT_HUOYUELING, [this] { redraw(); });
  redraw();
}

void TokenCount::redraw() {
  const DailyTask& panel = DailyTask::getInstance();
  // The panel may not have its record yet; the count then reads 0.
  count_->setText(RTools::numToWan(panel.infoPanel ? panel.infoPanel->numHuoyueling : 0));
}
