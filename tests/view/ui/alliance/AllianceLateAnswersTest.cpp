/*
 * Checks that gold and silver are booked by the server's answer and not by the screen that asked.
 * Each test opens a screen by script, notes the balance, makes a paid request and compares the
 * balance afterwards. The first two close the asking screen between request and answer; the third
 * has the server refuse once and then accept.
 */
#include <gtest/gtest.h>

#include "core/scene/Screens.h"
#include "drive/Journey.h"
#include "model/UserDataManager.h"
#include "standin/Standin.h"
#include "ui/alert/PAlertObject.h"
#include "view/ui/fish/FishUI.h"

namespace {

// What the player pays for is booked even when the screen that asked has gone by the time the answer comes.
class AllianceLateAnswers : public testing::Test {
 protected:
  static double balance(const char* key) { return UserDataManager::getInstance().getSingle(key); }

  void closeWhenAsked(std::string request, std::function<void()> close) {
    journey.standin().intercept([request, close](const std::string& name, Value&) -> std::optional<standin::Fault> {
      if (name == request) close();
      return std::nullopt;
    });
  }

  drive::Journey journey;
};

TEST_F(AllianceLateAnswers, ADonationAnsweredAfterItsDialogClosedStillTakesTheGold) {
  journey.run("start\nopen allianceinfo\nwait 2s\ntap image:btn_build\nwait 1s");
  // Read after the dialog is open and before the donation, so the difference is the donation's 100
  // alone.
  const double gold = balance(UserDataManager::TYPE_GOLD);
  closeWhenAsked("AllianceService.upBuild", [] { PAlertObject::manager().clearAll(); });
  // The missing btn_rank proves that the dialog was closed when the gold was taken.
  journey.run("tap image:build/btn_donate_zz\nwait 1s\ntap image:btn_ok_up\nwait 2s\nsee-no image:build/btn_rank");
  EXPECT_EQ(balance(UserDataManager::TYPE_GOLD), gold - 100);
}

TEST_F(AllianceLateAnswers, ACastAnsweredAfterThePondClosedStillTakesTheSilver) {
  journey.run("start\nopen fish\nwait 3s");
  const double silver = balance(UserDataManager::TYPE_SILVER);
  // Closing the panel removes the pond itself, and the script confirms that no FishUI is left
  // before the 1000 silver is checked.
  closeWhenAsked(FishUI::SERVICE_BEGIN_FISH, [] { Screens::closePanel(); });
  journey.run("tap image:fishing/btn_fishing_\nwait 2s\nsee-no class:FishUI");
  EXPECT_EQ(balance(UserDataManager::TYPE_SILVER), silver - 1000);
}

TEST_F(AllianceLateAnswers, ATaskSwapTakesItsSilverOnlyWhenTheServerSwapped) {
  journey.run(
      "start\nopen allianceinfo\nwait 2s\ntap image:tab_activety\nwait 2s\ntap image:active/btn_join[1]\nwait 2s");
  const double silver = balance(UserDataManager::TYPE_SILVER);
  // The request is sent and answered with result 5, so the silver must stay as it was: taking it
  // at the tap would fail here.
  journey.run(
      "answer AllianceActivityService.refreshTask {\"result\": 5, \"error_msg\": \"Not now.\", \"content\": []}\n"
      "tap image:btn_refresh_\nwait 1s\ntap image:btn_ok_up\nsent AllianceActivityService.refreshTask [$uid]\nwait 1s");
  EXPECT_EQ(balance(UserDataManager::TYPE_SILVER), silver);
  journey.run(
      "tap 512,384\nwait 1s\ntap image:btn_refresh_\nwait 1s\ntap image:btn_ok_up\n"
      "sent AllianceActivityService.refreshTask [$uid]\nwait 1s\nsee \"Win two arena bouts\"");
  EXPECT_EQ(balance(UserDataManager::TYPE_SILVER), silver - 2000);
}

}  // namespace
