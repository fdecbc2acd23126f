#include "view/ui/dailyTask/DailyTask.h"

#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/ui/dailyTask/DailyTaskExchangeUI.h"
#include "view/ui/dailyTask/DailyTaskMainUI.h"

namespace {

constexpr char kInTask[] = "DailyActivityService.inTask";
constexpr char kSheet[] = "assets/images/ui/dailyTask/1";
constexpr char kStrip[] = "assets/images/img/mrdown.jpg";
constexpr char kPlate[] = "assets/images/img/img_guid9_10.png";
constexpr Size kScroll{256, 394};
constexpr Size kPlateSize{210, 90};
constexpr double kTitleY = 30;
constexpr double kStripY = 608;

}  // namespace

void DailyTask::onShow(const Value&) {
  initUI();
  loadSheet(kSheet, [this] { build(); });
}

void DailyTask::build() {
  title_ = addPicture({}, sheet_, "每日任务标题");
  title_->centerOn({size.width / 2, kTitleY});
  addImage({0, kStripY}, kStrip);
  dailyTaskBoxBg1 = RTools::getGrid9BitmapData(sheet_->getBitmapData("卷轴BG"), kScroll.width, kScroll.height);
  dailyTaskBoxBg2 = make<BitmapData>(kPlateSize.width, kPlateSize.height, true, 0);
  add<PSwfBitmap>(kPlate, 0, 0, guard([this](PSwfBitmap& loaded) {
                    drawPlate(loaded.bitmapData());
                    loaded.dispose();
                  }));
  raiseButtons();
  RCircleLoading::send(
      kInTask, {playerId()},
      {.success = guard([this](const std::string& type, const Value& content) { callBack(type, content); })});
}

void DailyTask::drawPlate(const Ref<BitmapData>& picture) {
  if (!picture || !dailyTaskBoxBg2) return;
  const auto plate = RTools::getGrid9BitmapData(picture, kPlateSize.width, kPlateSize.height, {15, 15, 15, 15});
  dailyTaskBoxBg2->copyPixels(*plate, {0, 0, kPlateSize.width, kPlateSize.height}, {0, 0});
}

void DailyTask::callBack(const std::string& type, const Value& content) {
  if (type != kInTask) return;
  infoPanel.emplace(content);
  changeUI(UI_MAIN);
}

void DailyTask::changeUI(const std::string& kind) {
  if (kind == kind_) return;
  if (view_) view_->dispose();
  kind_ = kind;
  if (kind == UI_MAIN) {
    view_ = add<DailyTaskMainUI>();
  } else {
    view_ = add<DailyTaskExchangeUI>();
  }
  raiseButtons();
}

void DailyTask::showComplete() {
  GuideManager::getInstance().registerTargets(*this, {{nullptr, kGuide, kOpenedPoint}});
}

void DailyTask::close() {
  UserDataManager& player = UserDataManager::getInstance();
  player.infoTips.dailyTaskNum = 0;
  player.emit(UserDataManager::EVENT_UPDATE_TIPS);
  BasicUI::close();
}

void DailyTask::restBelowTitle(const Ref<PAlertPanel>& dialog) const {
  if (dialog && title_) dialog->restBelow(*title_);
}

void DailyTask::dispose() {
  GuideManager::getInstance().clear({kOpenedPoint});
  BasicUI::dispose();
  view_ = nullptr;
  title_ = nullptr;
  kind_.clear();
  infoPanel.reset();
  exchangeList.reset();
  chuanyinData.reset();
  dailyTaskBoxBg1 = nullptr;
  dailyTaskBoxBg2 = nullptr;
}
