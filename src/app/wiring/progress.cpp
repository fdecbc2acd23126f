// The reward windows that the top bar opens without a registry key, and the queue of achievement pop-ups that start-up,
// the scene frame and the home city drive.
#include "app/StartPorts.h"
#include "app/Wiring.h"
#include "view/GameScene.h"
#include "view/game/FramePorts.h"
#include "view/game/bars/BarPorts.h"
#include "view/scene/biaoju/YunBiaoLog.h"
#include "view/ui/achievement/AchievementPanel.h"
#include "view/ui/achievement/AchievnmentShowManager.h"
#include "view/ui/cdKey/AlertCDKey.h"
#include "view/ui/firstMoneyGift/FirstMoneyGift.h"
#include "view/ui/questions/QuestionAlert.h"
#include "view/ui/timeActivity/TimeActivity.h"
#include "view/ui/timeActivity/TimedEventPorts.h"
#include "view/ui/yueka/Yueka.h"

namespace {

// Some windows are single instances that are shown again, others are made anew at each opening.
const Wiring kProgress([] {
  BarPorts::openGiftCode.wire([] { AlertCDKey::getInstance().show(); });
  BarPorts::openFirstTopUpGift.wire([] { make<FirstMoneyGift>(); });
  BarPorts::openMonthCard.wire([] { Yueka::getInstance().show(); });
  BarPorts::openQuestionnaire.wire([] { make<QuestionAlert>(); });
  BarPorts::openTimedEvents.wire([] { make<TimeActivity>(); });
  FramePorts::stopAutomaticEscort.wire([] { TimeActivity::resetEscort(); });
  TimedEventPorts::openEscortLog.wire([](const Value& log) { YunBiaoLog::open(log); });

  StartPorts::startAchievementPopUps.wire([] { AchievnmentShowManager::getInstance().initialize(); });
  // Sets only the flag; the port below also looks at what the frame is showing.
  FramePorts::setAchievementsPopUpAtOnce.wire(
      [](bool atOnce) { AchievnmentShowManager::getInstance().isMainScene = atOnce; });
  // True only while the flag is set and the achievement panel is not the frame's current window.
  // With the flag set and that panel open the answer is false; with no frame yet, the flag alone
  // decides.
  FramePorts::achievementsPopUpAtOnce.wire([] {
    const auto frame = GameScene::current();
    return AchievnmentShowManager::getInstance().isMainScene &&
           (!frame || frame->ui() != &AchievementPanel::getInstance());
  });
  // The result tells whether a pop-up was shown. When nothing is queued it is false and `onClosed`
  // is dropped uncalled, so a caller that waits for it must carry on by itself.
  FramePorts::showNextAchievement.wire([](Action onClosed) {
    AchievnmentShowManager& queue = AchievnmentShowManager::getInstance();
    auto oldest = queue.socketData();
    if (!oldest) return false;
    // `onClosed` is handed on to the panel here, so it must not be used after this line.
    queue.showPanel(std::move(*oldest), std::move(onClosed));
    return true;
  });
  FramePorts::forgetAchievements.wire([] { AchievnmentShowManager::getInstance().clear(); });
});

}  // namespace
