#include "view/ui/dailyTask/DailyTaskChuanyin.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/dailyTask/ChuanyinBox.h"
#include "view/ui/dailyTask/DailyTask.h"

namespace {

constexpr int kWidth = 870, kHeight = 565;
constexpr Size kCell{765, 95};
constexpr PageLayout kPages{1, 4, {770, 110}, {765, 440}};
// The tip stands clear of the title, which hangs over the top of the dialog's content.
constexpr Point kListAt{52, 90};
constexpr double kDotsHigher = 35;
constexpr Point kMarkAt{52, 48};
constexpr Point kTipAt{90, 50};
constexpr double kTipWidth = 690;  // Short of the dialog's close button at its top right corner.
constexpr uint32_t kTip = 2001002;
constexpr char kHighlight[] = "#E60000";
constexpr auto kEntrance = 300ms;

}  // namespace

Ref<BitmapData> DailyTaskChuanyin::boxBg;

DailyTaskChuanyin::DailyTaskChuanyin() : RSprite(true) {
  DailyTask& panel = DailyTask::getInstance();
  const Ref<CBigImages>& sheet = panel.bigImages();
  boxBg = RTools::getGrid9BitmapData(sheet->getBitmapData("chuanyin/传音背景"), static_cast<int>(kCell.width),
                                     static_cast<int>(kCell.height), {2, 2, 2, 2});
  addPicture(kMarkAt, sheet, "chuanyin/叹号");
  tip_ = addLabel(kTipAt, "", {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = kTipWidth});
  list_ = addAt<RPageMovePanel<ChuanyinBox>>(kListAt, kPages);
  list_->setDianOffsetY(-kDotsHigher);
  RCircleLoading::send(DailyTask::SERVER_INIT_CHUANYIN, {playerId()},
                       {.success = guard([this](const Value& content) { showEntries(content); })});
  listen(panel, DailyTask::EVENT_CHUANYIN, [this] { dropRewarded(); });
  const auto dialog = PAlertPanel::showSimplePanel("DailyTaskChuanyin", this, kWidth, kHeight);
  dialog->setTitle(sheet->getBitmap("chuanyin/江湖传音标题"));
  DailyTask::getInstance().restBelowTitle(dialog);
  dialog->autoShow();
}

void DailyTaskChuanyin::showEntries(const Value& content) {
  // Closing with the daily tasks, the dialog fades out after their sheet, which the cells draw from, has gone.
  if (!DailyTask::getInstance().bigImages()) return;
  for (const Value& entry : content["share"]) entries_.emplace_back(entry);
  updatePage();
}

void DailyTaskChuanyin::dropRewarded() {
  const auto& rewarded = DailyTask::getInstance().chuanyinData;
  if (!rewarded) return;
  std::erase(entries_, *rewarded);
  updatePage();
}

void DailyTaskChuanyin::updatePage() {
  tip_->setHtml(entries_.empty() ? Lan::t(kTip) : Lan::t(kTip, kHighlight, kHighlight));
  list_->setData(entries_);
  tweenFrom(list_, kEntrance, {.x = kListAt.x + kPages.viewport.width / 3});
}

void DailyTaskChuanyin::dispose() {
  boxBg = nullptr;
  RSprite::dispose();
}
