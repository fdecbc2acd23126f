/*
 * Tests the shared holder of the valley's hills: updateData reads an answer, picks out the hill
 * under normal search and the one under automatic search, and starts a countdown for the latter if
 * time is left. Observers are told the seconds left, and AUTO_TIME_OUT is raised when they run
 * out. The loop's clock is advanced by hand, so no test waits in real time. The holder is a single
 * instance, so its state has to be cleared between tests.
 */
#include "view/scene/animalvalley/HillDataManager.h"

#include <gtest/gtest.h>

#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "view/scene/animalvalley/ITimeObserver.h"

namespace {

using namespace std::chrono_literals;

struct Recorder : animalvalley::ITimeObserver {
  void updateSec(int secondsLeft) override { told.push_back(secondsLeft); }
  std::vector<int> told;
};

class HillDataManagerTest : public testing::Test {
 protected:
  // Runs after the test's locals are gone, also when an ASSERT ended the body early, so the next
  // test starts from a disposed holder.
  ~HillDataManagerTest() override { hills.dispose(); }

  // The parse result is dereferenced unchecked, so the text must be valid JSON.
  void enter(const std::string& json) { hills.updateData(*Json::parse(json)); }

  HillDataManager& hills = HillDataManager::getInstance();
};

TEST_F(HillDataManagerTest, ReadsTheDayPrivilegesAndTheHillsInState) {
  int changes = 0;
  Object watcher;
  watcher.listen(hills, HillDataManager::HILL_DATA_CHANGE, [&] { ++changes; });
  enter(R"({"info": {"today_can_find": 5, "today_find_num": 5}, "tequan_free": 1, "cd_time": "3600",
            "tequan": 1, "find_tequan": 0,
            "hill_info": [{"hill_id": 1001, "find_auto": 0, "is_finish": 1}, {"hill_id": 1002, "in_find": 1,
                           "find_auto": 0}, {"hill_id": 1003, "find_auto_left": 0}]})");
  // 5 allowed less 5 used leaves 0, and tequan_free adds 1.
  EXPECT_EQ(hills.leftNum, 1);
  EXPECT_EQ(hills.cd_time, 3600);
  EXPECT_TRUE(hills.tequan);
  EXPECT_FALSE(hills.find_tequan);
  ASSERT_EQ(hills.hillDataList().size(), 3u);
  ASSERT_TRUE(hills.normalData);
  EXPECT_EQ(hills.normalData->hill_id, 1002);
  EXPECT_EQ(hills.hillDataList()[1]->is_finish, 0) << "a hill without the key cannot be searched automatically";
  ASSERT_TRUE(hills.autoData) << "a hill without find_auto counts as searched automatically";
  EXPECT_EQ(hills.autoData->hill_id, 1003);
  EXPECT_EQ(changes, 1);

  hills.updateData(Value());
  EXPECT_EQ(hills.hillDataList().size(), 3u) << "no answer, no change";
  EXPECT_EQ(AnimalBtnData().is_finish, 1) << "a button's placeholder keeps its automatic choice";
}

TEST_F(HillDataManagerTest, CountsDownFromTheClockAndSkipsWhatALateTickMissed) {
  Recorder observer;
  int timeOuts = 0;
  Object watcher;
  watcher.listen(hills, HillDataManager::AUTO_TIME_OUT, [&] { ++timeOuts; });
  // Added twice to show that a repeated observer is told once a second and not twice.
  hills.addObservers(observer);
  hills.addObservers(observer);
  enter(R"({"hill_info": [{"hill_id": 1004, "find_auto": 1, "find_auto_left": 5}]})");
  Loop::advance(1s);
  EXPECT_EQ(observer.told, (std::vector<int>{5, 4})) << "once at once, then each second, and each observer once";
  // 3.5 seconds have passed since the start, of which three whole ones count: 5 - 3 = 2. The value
  // 3 was never due on its own tick.
  Loop::advance(2500ms);
  EXPECT_EQ(observer.told.back(), 2);
  EXPECT_EQ(hills.autoData->find_auto_left, 2);
  // At 6.5 seconds the 5 are long over: the count stops at 0 and the time-out is raised once.
  Loop::advance(3s);
  EXPECT_EQ(observer.told.back(), 0);
  EXPECT_EQ(timeOuts, 1);
  const auto told = observer.told.size();
  Loop::advance(3s);
  EXPECT_EQ(observer.told.size(), told) << "the countdown has stopped";

  hills.resetCount(0);
  EXPECT_EQ(observer.told.back(), 0);
  EXPECT_EQ(timeOuts, 2) << "a paid finish ends the search at once";
  // The holder outlives this local observer, so it must be removed before the test ends. The
  // second removal finds nothing and must do no harm.
  hills.removeObservers(observer);
  hills.removeObservers(observer);
}

TEST_F(HillDataManagerTest, AFinishedSearchOnEntryStartsNoCountdown) {
  Recorder observer;
  int timeOuts = 0;
  Object watcher;
  watcher.listen(hills, HillDataManager::AUTO_TIME_OUT, [&] { ++timeOuts; });
  hills.addObservers(observer);
  enter(R"({"hill_info": [{"hill_id": 1004, "find_auto": 1, "find_auto_left": 0}]})");
  Loop::advance(2s);
  EXPECT_TRUE(observer.told.empty());
  EXPECT_EQ(timeOuts, 0);
  hills.dispose();
  EXPECT_FALSE(hills.autoData);
  // The hill went with dispose, so a new count of 3 has nothing to run on.
  hills.resetCount(3);
  Loop::advance(1s);
  EXPECT_TRUE(observer.told.empty()) << "disposing forgets the observers, and without a hill nothing counts";
}

}  // namespace
