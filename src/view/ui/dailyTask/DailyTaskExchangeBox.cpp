#include "view/ui/dailyTask/DailyTaskExchangeBox.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/rtools/DropTexts.h"
#include "platform/display/Bitmap.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/chooser/SAccelerateSteper.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/message/RCircleLoading.h"
#include "view/ui/dailyTask/DailyTask.h"
#include "view/ui/dailyTask/DailyTaskExchangeUI.h"

namespace {

constexpr char kLong[] = "assets/images/img/long.png";
constexpr Point kLongAt{130, 14};
constexpr Point kIconAt{16, 10};
constexpr int kIconSize = 5;
constexpr Point kNameAt{140, 20};
constexpr Point kPriceAt{140, 62};
constexpr Point kStepperAt{460, 36};
constexpr Point kExchangeAt{650, 26};
constexpr uint32_t kPrice = 1249;

void exchanged(const Value& content) {
  CAwardShow::show(DropList{DropRecord(content["info"])});
  DailyTask& panel = DailyTask::getInstance();
  if (!panel.infoPanel) return;
  panel.infoPanel->numHuoyueling = content["activity"].toInt();
  panel.send(DailyTask::EVENT_HUOYUELING);
}

}  // namespace

DailyTaskExchangeBox::DailyTaskExchangeBox(InfoDailyTaskExchange offer) : RSprite(true), offer_(std::move(offer)) {
  if (DailyTaskExchangeUI::bgBox) add<Bitmap>(DailyTaskExchangeUI::bgBox);
  addImage(kLongAt, kLong);
  addAt<ItemDropDataBox>(kIconAt, offer_.drop, 0, 0, kIconSize);
  addLabel(kNameAt, RTools::dropToName(offer_.drop), {.size = 24});
  const auto price = addLabel(kPriceAt, Lan::t(kPrice), {.color = ColorManager::TXT_COLOR_BLACK, .size = 22});
  const auto digits = addAt<CBmpNumEasy>({price->bounds().right() + 6, kPriceAt.y + 2}, offer_.need);
  addImage({digits->bounds().right() + 6, kPriceAt.y - 4}, UserDataManager::getSingleIcon("type_huoyueling"));
  count_ = addAt<SAccelerateSteper>(kStepperAt, 1, 1, kMostUnits);
  addAt<PSwfLoaderButton>(kExchangeAt, StatePaths::numbered("assets/images/button/duihuan"), [this] { exchange(); });
}

void DailyTaskExchangeBox::exchange() {
  RCircleLoading::send(DailyTask::SERVER_DO_EXCHANGE, {playerId(), offer_.id, count_->num_curr()},
                       {.success = exchanged});
}
