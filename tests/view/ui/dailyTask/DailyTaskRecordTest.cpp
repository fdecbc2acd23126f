/*
 * Checks how the daily task panel reads a server answer and how a later answer changes the same
 * panel, then the coloured progress text of a task box. The sample world supplies the table that
 * task ids are looked up in.
 */
#include <gtest/gtest.h>

#include "model/tb/player/DailyTaskTb.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/ui/dailyTask/DailyTaskBox.h"
#include "view/ui/dailyTask/InfoDailyTaskPanel.h"

namespace {

using DailyTaskRecord = SampleWorldTest;

TEST_F(DailyTaskRecord, ReadsTheTasksInOrderWithTheirRowsAndARefreshKeepsTheTokens) {
  // Numbers arrive both as text and as plain numbers, and both must be read: "120" becomes 120.
  InfoDailyTaskPanel panel(*Json::parse(R"({"activity": "120", "leave_uptask_num": 2, "chuanyin_num": "3",
      "info": [{"task_id": 2, "task_para": "1", "status": 0, "task_award": "15"},
               {"task_id": 99, "task_para": 0, "status": -1, "task_award": 5}]})"));
  EXPECT_EQ(panel.numHuoyueling, 120);
  EXPECT_EQ(panel.refreshLast, 2);
  EXPECT_EQ(panel.chuanyinNum, 3);
  ASSERT_EQ(panel.infoList.size(), 2u);
  EXPECT_EQ(panel.infoList[0].task_award, 15);
  ASSERT_TRUE(panel.infoList[0].tb);
  EXPECT_EQ(panel.infoList[0].tb->max, 1);
  EXPECT_FALSE(panel.infoList[1].tb);  // A task the table lacks keeps its place, without text.

  // The 999 must be ignored: a refresh replaces the list and the other two counts, while the
  // activity figure stays at 120.
  panel.updateList(*Json::parse(R"({"activity": 999, "leave_uptask_num": 0, "chuanyin_num": 1})"));
  EXPECT_TRUE(panel.infoList.empty());  // A missing list is an empty one.
  EXPECT_EQ(panel.refreshLast, 0);
  EXPECT_EQ(panel.chuanyinNum, 1);
  EXPECT_EQ(panel.numHuoyueling, 120);
}

TEST(DailyTaskProgress, ColoursTheProgressAndTheSlashRedAndLeavesTheAmountNeeded) {
  EXPECT_EQ(DailyTaskBox::progressHtml(3, 5), "<font color='#E60000'>3/</font>5");
  // A needed amount of zero is printed like any other.
  EXPECT_EQ(DailyTaskBox::progressHtml(0, 0), "<font color='#E60000'>0/</font>0");
}

}  // namespace
