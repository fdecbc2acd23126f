#include "view/ui/dailyTask/DailyTaskBox.h"

#include "core/ColorManager.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "model/tb/player/DailyTaskTb.h"
#include "platform/display/Bitmap.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/dailyTask/DailyTask.h"

namespace {

constexpr Point kPlateAt{23, 150};
constexpr double kTextWidth = 180;
constexpr Point kIconAt{18, 28};
constexpr Point kRewardLabelAt{40, 262};
constexpr Point kProgressLabelAt{40, 302};
constexpr double kValueFromLabel = 8;
constexpr Point kRewardAt{70, 260};
constexpr Point kClaimAt{68, 300};
constexpr uint32_t kRed = 0xE60000;
constexpr char kRedHex[] = "#E60000";

// A drop that the server rewarded is booked even if the panel has closed; only the panel's own count waits for it.
void booked(int taskId, const Value& content) {
  const DropRecord drop(content["drop"]);
  CAwardShow::show(DropList{drop});
  DailyTask& panel = DailyTask::getInstance();
  if (!panel.infoPanel) return;
  for (InfoDailyTaskSingle& task : panel.infoPanel->infoList) {
    if (task.task_id == taskId) task.status = InfoDailyTaskSingle::kClaimed;
  }
  panel.infoPanel->numHuoyueling += static_cast<int>(drop.num);
  panel.send(DailyTask::EVENT_HUOYUELING);
}

}  // namespace

std::string DailyTaskBox::progressHtml(int done, int needed) {
  return "<font color='" + std::string(kRedHex) + "'>" + std::to_string(done) + "/</font>" + std::to_string(needed);
}

DailyTaskBox::DailyTaskBox(InfoDailyTaskSingle task) : RSprite(true), task_(std::move(task)) {
  DailyTask& panel = DailyTask::getInstance();
  const Ref<CBigImages>& sheet = panel.bigImages();
  add<Bitmap>(panel.dailyTaskBoxBg1);
  addAt<Bitmap>(kPlateAt, panel.dailyTaskBoxBg2);
  const std::string desc = task_.tb ? task_.tb->desc : std::string();
  const auto text = addLabel({}, desc,
                             {.color = ColorManager::TXT_COLOR_BLACK,
                              .size = 22,
                              .width = kTextWidth,
                              .align = TextAlign::Center,
                              .wrap = true});
  const Size plate{panel.dailyTaskBoxBg2->width(), panel.dailyTaskBoxBg2->height()};
  text->setPosition(kPlateAt.x + (plate.width - kTextWidth) / 2, kPlateAt.y + (plate.height - text->height()) / 2);
  if (task_.tb) addPicture(kIconAt, sheet, "system/" + std::to_string(task_.tb->iconID));

  const std::string award = "{huoyueling}" + std::to_string(task_.task_award);
  if (task_.status == InfoDailyTaskSingle::kUnfinished) {
    const auto rewardLabel = addPicture(kRewardLabelAt, sheet, "奖励字");
    add<CAssetsTFText>(award, rewardLabel->bounds().right() + kValueFromLabel, kRewardLabelAt.y,
                       ColorManager::TXT_COLOR_BLACK, 22);
    const auto progressLabel = addPicture(kProgressLabelAt, sheet, "进度字");
    addLabel({progressLabel->bounds().right() + kValueFromLabel, kProgressLabelAt.y},
             progressHtml(task_.task_para, task_.tb ? task_.tb->max : 0),
             {.color = ColorManager::TXT_COLOR_BLACK, .size = 22});
    return;
  }
  add<CAssetsTFText>(award, kRewardAt.x, kRewardAt.y, kRed, 22);
  claim_ = addAt<PBmpButton>(kClaimAt, sheet, "可领取", [this] { claim(); });
  claim_->moveClickNum = Tap::kTravel;
  claim_->setEnabled(task_.status == InfoDailyTaskSingle::kClaimable);
}

void DailyTaskBox::claim() {
  RCircleLoading::send(
      DailyTask::SERVER_RECEIVE_REWARD, {playerId(), task_.task_id},
      {.success = [id = task_.task_id, disable = guard([this] { claim_->setEnabled(false); })](const Value& content) {
        booked(id, content);
        disable();
      }});
}
