#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "model/UserDataManager.h"
#include "standin/Standin.h"
#include "ui/alert/PAlertObject.h"

namespace {

// A room given up and an award claimed are the server's: their awards arrive even when the dialog that asked has gone.
class PagodaLateAnswers : public testing::Test {
 protected:
  static double score() { return UserDataManager::getInstance().getSingle(UserDataManager::TYPE_SCORE); }

  // Returning no fault leaves the request to be answered as usual. The name is captured by value
  // because the hook runs after this call has returned.
  void closeDialogsWhenAsked(std::string request) {
    journey.standin().intercept([request](const std::string& name, Value&) -> std::optional<standin::Fault> {
      if (name == request) PAlertObject::manager().clearAll();
      return std::nullopt;
    });
  }

  drive::Journey journey;
};

TEST_F(PagodaLateAnswers, AGivenUpRoomPaysAfterItsDialogClosed) {
  journey.run(
      "start\nopen pagoda\nwait 4s\ntap image:btn_enter\nwait 3s\ntap image:tower/idle\nwait 1s\n"
      "tap image:mishi/btn_qz\nwait 2s\ntap \"Grey Heron\"\nwait 1s\ntap image:mishi/btn_giveUp\nwait 1s");
  const double before = score();
  closeDialogsWhenAsked("TowerService.giveUpTower");
  journey.run("tap image:btn_ok\nwait 2s\nsee-no image:mishi/btn_giveUp\nsee class:CAwardShow\nsee text:41021");
  EXPECT_EQ(score(), before + 25);
}

TEST_F(PagodaLateAnswers, AClaimedRowPaysAfterTheLogClosed) {
  journey.run("start\nopen pagoda\nwait 4s\ntap image:btn_enter\nwait 3s\ntap image:warLogBtn\nwait 2s");
  const double before = score();
  closeDialogsWhenAsked("TowerService.getGrapAwards");
  journey.run("tap image:getBtn[0]\nwait 2s\nsee-no image:warLogBtn[1]\nsee class:CAwardShow");
  EXPECT_EQ(score(), before + 40);
}

}  // namespace
