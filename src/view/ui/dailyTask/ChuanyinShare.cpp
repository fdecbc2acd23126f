#include "view/ui/dailyTask/ChuanyinShare.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "sdk/share/WeiboShow.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/dailyTask/DailyTask.h"

namespace {

constexpr int kWidth = 640;
constexpr double kTextWidth = 580;
constexpr Point kTextAt{30, 70};  // Below the title and the close button that stand over the top edge.
constexpr double kButtonBelowText = 40;
constexpr int kAboveText = 290;
constexpr uint32_t kRewarded = 2001003;

}  // namespace

ChuanyinShare::ChuanyinShare(InfoDailyTaskChuanyin entry) : RSprite(true), entry_(std::move(entry)) {
  const auto text = addLabel(kTextAt, entry_.text,
                             {.color = ColorManager::TXT_COLOR_BLACK, .size = 24, .width = kTextWidth, .wrap = true});
  const auto button =
      addAt<PSwfLoaderButton>({0, text->bounds().bottom() + kButtonBelowText},
                              StatePaths::numbered("assets/images/button/blogBtn_"), [this] { post(); });
  button->setX((kWidth - button->width()) / 2);
  const auto dialog =
      PAlertPanel::showSimplePanel("chuanyinShare", this, kWidth, static_cast<int>(text->height()) + kAboveText);
  dialog->setTitle(DailyTask::getInstance().bigImages()->getBitmap("chuanyin/江湖传音标题"));
  DailyTask::getInstance().restBelowTitle(dialog);
  dialog->autoShow();
  dialog_ = dialog;
}

void ChuanyinShare::post() {
  WeiboShow::open("", {.rewardId = 0, .text = entry_.text, .onShared = [entry = entry_] {
                         RCircleLoading::send(DailyTask::SERVER_CHUANYIN_SUCCESS, {playerId(), entry.id},
                                              {.success = [entry](const Value& content) { rewarded(entry, content); }});
                       }});
  if (const auto dialog = dialog_.lock()) dialog->close();
}

void ChuanyinShare::rewarded(const InfoDailyTaskChuanyin& entry, const Value& content) {
  const int award = content["award_num"].toInt();
  RAlert::floatMsg(Lan::t(kRewarded, award));
  DailyTask& panel = DailyTask::getInstance();
  if (!panel.infoPanel) return;
  panel.infoPanel->numHuoyueling += award;
  panel.send(DailyTask::EVENT_HUOYUELING);
  panel.chuanyinData = entry;
  panel.send(DailyTask::EVENT_CHUANYIN);
}
