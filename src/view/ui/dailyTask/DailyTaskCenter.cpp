#include "view/ui/dailyTask/DailyTaskCenter.h"

#include "ui/scroll/PScroll.h"
#include "ui/scroll/PScrollContainer.h"
#include "view/ui/dailyTask/DailyTask.h"
#include "view/ui/dailyTask/DailyTaskBox.h"

namespace {

constexpr char kBackground[] = "assets/images/ui/dailyTask/bg_center";
constexpr Point kBackgroundAt{28, 124};
constexpr Rect kWindow{35, 130, 890, 394};
constexpr double kCardPitch = 270;
constexpr double kCardMargin = 500;
constexpr double kEntranceShift = 200;

}  // namespace

DailyTaskCenter::DailyTaskCenter() : RSprite(true) {
  addImage(kBackgroundAt, kBackground);
  cards_ = make<PScrollContainer>(kWindow.width, kWindow.height, kCardMargin);
  scroll_ = add<PScroll>(kWindow.x, kWindow.y, kWindow.width, kWindow.height, cards_, nullptr, PScroll::AUTO_LEFT,
                         PScroll::MOVE_LEFT_RIGHT);
  listen(DailyTask::getInstance(), DailyTask::EVENT_REFRESH, [this] { buildCards(); });
  buildCards();
}

void DailyTaskCenter::buildCards() {
  DailyTask& panel = DailyTask::getInstance();
  cards_->discardItems();
  if (!panel.infoPanel) return;
  std::vector<InfoDailyTaskSingle>& tasks = panel.infoPanel->infoList;
  for (size_t i = 0; i < tasks.size(); ++i) {
    cards_->addItem(make<DailyTaskBox>(tasks[i]), {kCardPitch * static_cast<double>(i), 0});
  }
  cards_->creatWidthHeight();
  cards_->render();
  cards_->setX(cards_->x() + kEntranceShift);
  scroll_->update();
}
