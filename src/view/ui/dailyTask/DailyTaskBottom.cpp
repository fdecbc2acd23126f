#include "view/ui/dailyTask/DailyTaskBottom.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Device.h"
#include "model/UserDataManager.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/tips/CTips.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/guide/GuideSystemData.h"
#include "view/ui/dailyTask/DailyTask.h"
#include "view/ui/dailyTask/DailyTaskChuanyin.h"

namespace {

constexpr Point kShareAt{40, 540};
constexpr Point kBadgeFromShare{-14, -12};
constexpr Point kRefreshTextAt{500, 556};
constexpr Point kRefreshAt{730, 540};
constexpr Point kHelpAt{870, 544};
constexpr char kShareKey[] = "103405_1";
constexpr uint32_t kRefreshesLeft = 2001005, kHelp = 2001004, kRefreshQuestion = 2001009, kRefreshed = 2001006;
constexpr char kHighlight[] = "#E60000";

void refreshed(const Value& content) {
  RAlert::floatMsg(Lan::t(kRefreshed));
  DailyTask& panel = DailyTask::getInstance();
  if (!panel.infoPanel) return;
  panel.infoPanel->updateList(content);
  panel.send(DailyTask::EVENT_REFRESH);
}

}  // namespace

DailyTaskBottom::DailyTaskBottom() : RSprite(true) {
  DailyTask& panel = DailyTask::getInstance();
  addShare();
  refreshLeft_ =
      addLabel(kRefreshTextAt, "",
               {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = kRefreshAt.x - kRefreshTextAt.x - 6});
  refresh_ = addAt<PBmpButton>(kRefreshAt, panel.bigImages(), "刷新0", [this] { askRefresh(); });
  const auto help = addAt<PSwfLoaderButton>(kHelpAt, StatePaths::numbered("assets/images/button/help"));
  CTips::bindingTxt(help, Lan::t(kHelp));
  listen(panel, DailyTask::EVENT_REFRESH, [this] { redrawRefresh(); });
  redrawRefresh();
}

void DailyTaskBottom::addShare() {
  DailyTask& panel = DailyTask::getInstance();
  share_ = addAt<PBmpButton>(kShareAt, panel.bigImages(), "去江湖传音", [this] {
    badge_->setVisible(false);
    make<DailyTaskChuanyin>();
  });
  badge_ = addAt<RSprite>(kShareAt + kBadgeFromShare);
  const auto disc = badge_->addPicture({}, panel.bigImages(), "圆");
  const int count = panel.infoPanel ? panel.infoPanel->chuanyinNum : 0;
  const auto number = badge_->addLabel({}, std::to_string(count), {.color = 0xFFFFFF, .size = 20});
  number->centerOn(disc->bounds().center());
  GuideMaskTxtData::getInstance().regist(share_, kShareKey);
  GuideManager::getInstance().registerTargets(*this, {{nullptr, DailyTask::kGuide, DailyTask::kSharePoint}});
  if (RTools::canShowWeibo() || RTools::canShowWeixin()) {
    badge_->setVisible(count != 0);
    return;
  }
  share_->setVisible(false);
  badge_->setVisible(false);
  GuideSystemData::redirect(DailyTask::kExchangePoint, kAfterShareGuide);
}

void DailyTaskBottom::redrawRefresh() {
  const DailyTask& panel = DailyTask::getInstance();
  const int left = panel.infoPanel ? panel.infoPanel->refreshLast : 0;
  refreshLeft_->setHtml(Lan::t(kRefreshesLeft, kHighlight, left));
  refresh_->setEnabled(left > 0);
}

void DailyTaskBottom::askRefresh() {
  RAlert::confirm(Lan::t(kRefreshQuestion),
                  [] { RCircleLoading::send(DailyTask::SERVER_REFRESH, {playerId()}, {.success = refreshed}); });
}

void DailyTaskBottom::dispose() {
  GuideMaskTxtData::getInstance().clearKey(kShareKey);
  GuideManager::getInstance().clear({DailyTask::kSharePoint});
  RSprite::dispose();
}
