#include <gtest/gtest.h>

#include "core/scene/SystemEventManager.h"
#include "drive/Journey.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "standin/Standin.h"

namespace {

// What a guest pays and what a room costs are the server's: an answer that arrives after the player has left the inn
// still reaches the player's balances, and its award still shows, in whatever scene is open by then.
class InnLateAnswers : public testing::Test {
 protected:
  static double balance(std::string_view key) { return UserDataManager::getInstance().getSingle(key); }

  // Goes home while the request is on its way, and notes the content of its answer.
  void leaveTheInnWhenSent(std::string request) {
    journey.standin().intercept([this, request](const std::string& name, Value& envelope) {
      if (name != request || std::exchange(left_, true)) return std::optional<standin::Fault>();
      answer_ = envelope["content"];
      Loop::turn([] { SystemEventManager::getInstance().show("main"); });
      return std::optional<standin::Fault>();
    });
  }

  drive::Journey journey;
  bool left_ = false;
  Value answer_;
};

TEST_F(InnLateAnswers, AServedGuestPaysItsSilverAndShowsItsAward) {
  journey.run("start\nopen newHotel\nwait 3s\ntap image:btn_drink_3\nwait 1s\nsee image:wine_2");
  const double silver = balance(UserDataManager::TYPE_SILVER);
  leaveTheInnWhenSent("InnService.drink");
  journey.run("tap image:wine_2\nwait 2s\nsee-no image:btn_drink_3\nsee image:label/b1018_1\nsee class:CAwardShow");
  ASSERT_TRUE(left_);
  // The silver comes with its message once the award is tapped away, in the city as in the inn.
  journey.run("tap 500,600\nwait 2s\nsee-no class:CAwardShow");
  const int earned = answer_["change_info"]["silver"].toInt();
  EXPECT_GT(earned, 0);
  EXPECT_EQ(balance(UserDataManager::TYPE_SILVER), silver + earned);
}

TEST_F(InnLateAnswers, ARoomOpenedForGoldIsCharged) {
  journey.run("start\nopen newHotel\nwait 3s\ntap image:img_room_5\nwait 1s");
  const double gold = balance(UserDataManager::TYPE_GOLD);
  leaveTheInnWhenSent("InnService.openRoomByGold");
  journey.run("tap 397,491\nsent InnService.openRoomByGold [$uid, 1]\nwait 2s\nsee image:label/b1018_1");
  ASSERT_TRUE(left_);
  const int cost = answer_["gold_cost"].toInt();
  EXPECT_GT(cost, 0);
  EXPECT_EQ(balance(UserDataManager::TYPE_GOLD), gold - cost);
}

}  // namespace
