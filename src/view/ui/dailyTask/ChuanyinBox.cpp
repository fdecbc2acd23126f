#include "view/ui/dailyTask/ChuanyinBox.h"

#include "core/ColorManager.h"
#include "model/tb/player/DailyTaskWeiboTb.h"
#include "platform/display/Bitmap.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/dailyTask/ChuanyinShare.h"
#include "view/ui/dailyTask/DailyTask.h"
#include "view/ui/dailyTask/DailyTaskChuanyin.h"

namespace {

constexpr Point kIconAt{8, 8};
constexpr Point kSpeakerAt{96, 10};
constexpr double kTextX = 140, kTextWidth = 325, kRowHeight = 95;
constexpr Point kRewardAt{480, 14};
constexpr Point kTokenAt{480, 50};
constexpr Point kShareAt{630, 22};

}  // namespace

void ChuanyinBox::render() {
  disposeChildren();
  if (isNull()) return;
  const InfoDailyTaskChuanyin& entry = data();
  const Ref<CBigImages>& sheet = DailyTask::getInstance().bigImages();
  if (DailyTaskChuanyin::boxBg) add<Bitmap>(DailyTaskChuanyin::boxBg);
  if (entry.tb) addImage(kIconAt, entry.tb->iconURL());
  addPicture(kSpeakerAt, sheet, "chuanyin/喇叭");
  const auto text = addLabel({kTextX, 0}, entry.tb ? entry.tb->showText : std::string(),
                             {.color = ColorManager::TXT_COLOR_BLACK, .size = 24, .width = kTextWidth, .wrap = true});
  text->setY((kRowHeight - text->height()) / 2);
  addPicture(kRewardAt, sheet, "chuanyin/传音奖励");
  const auto token = addPicture(kTokenAt, sheet, "活跃令");
  addLabel({token->bounds().right() + 6, kTokenAt.y + 4}, std::to_string(entry.tb ? entry.tb->huoyueling : 0),
           {.color = ColorManager::TXT_COLOR_RED_LIGHT, .size = 22});
  const auto share = addAt<PBmpButton>(kShareAt, sheet, "chuanyin/传音", [entry] { make<ChuanyinShare>(entry); });
  share->moveClickNum = Tap::kTravel;
}
