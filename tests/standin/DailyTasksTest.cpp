// The day's tasks are done by the deeds that they ask: the new player's manual is to be read before its task can be
// claimed, and a step of cultivation in the library reads it.
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

constexpr int kOpen = -1, kDone = 0;

TEST(DailyTasks, AManualIsReadInTheLibraryBeforeItsTaskCanBeClaimed) {
  standin::World world{sourceFolder() + "/sample", "new", {}};
  standin::Player& player = *world.findPlayer("new");
  const auto manualTask = [&] { return player.get("dailyTask.info.2"); };
  ASSERT_EQ(manualTask()["task_id"].toInt(), 2);
  EXPECT_EQ(manualTask()["status"].toInt(), kOpen) << "claimable before the library was ever visited";
  EXPECT_EQ(manualTask()["task_para"].toInt(), 0);

  player.set("library.owned",
             Value::list(
                 {Value::object({{"id", 1}, {"system_skill_id", 100101}, {"level", 2}, {"exp", 0}, {"relation", 0}})}));
  player.set("user_info.action_exp", 5000);
  const Value step = world.answer("UserSkillService.next", Value::list({player.id(), 100101}), player).value();
  ASSERT_EQ(step["result"].toInt(), 0);
  EXPECT_EQ(manualTask()["status"].toInt(), kDone);
  EXPECT_EQ(manualTask()["task_para"].toInt(), 1);
  // Another step counts no further past what the task asks.
  world.answer("UserSkillService.next", Value::list({player.id(), 100101}), player);
  EXPECT_EQ(manualTask()["task_para"].toInt(), 1);
  EXPECT_EQ(manualTask()["status"].toInt(), kDone);
}

}  // namespace
