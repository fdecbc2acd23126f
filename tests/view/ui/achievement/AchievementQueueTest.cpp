/*
 * Checks that pushed achievements wait in arrival order, carry their row's texts and wing, and
 * vanish when the queue is cleared. The queue is a single instance, so the test empties it before
 * its first push; socketData then hands out the oldest and removes it.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/ui/achievement/AchievementPanel.h"
#include "view/ui/achievement/AchievnmentShowManager.h"

namespace {

using AchievementQueue = SampleWorldTest;

// Builds the message in the shape the server pushes, with the id inside content.
Value push(int id) { return *Json::parse(R"({"cmd": "got_achieve", "content": {"id": )" + std::to_string(id) + "}}"); }

TEST_F(AchievementQueue, KeepsArrivalOrderWithTheRowsTextsAndEmptiesAtALogOut) {
  AchievnmentShowManager& queue = AchievnmentShowManager::getInstance();
  queue.clear();
  // Outside the main scene the pushes stay waiting, which the count of three relies on.
  queue.isMainScene = false;
  queue.receive(push(201));
  queue.receive(push(101));
  queue.receive(push(999));  // No row: shown with empty texts.
  ASSERT_EQ(queue.waiting(), 3u);
  const auto first = queue.socketData();
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)["name"].toString(), "Friend of Many");
  EXPECT_STREQ(AchievementPanel::wingOf(*first), GameManager::ACHIEVEMENT_BIAOZHANGTANG);
  const auto second = queue.socketData();
  EXPECT_STREQ(AchievementPanel::wingOf(*second), GameManager::ACHIEVEMENT_TIANGONGFANG);
  EXPECT_EQ((*second)["desc"].toString(), "Raise the great hall to its second level.");
  // Achievement 999 is still waiting here, so the empty answer that follows comes from clear and
  // not from a queue already drained.
  queue.clear();
  EXPECT_FALSE(queue.socketData());
}

}  // namespace
