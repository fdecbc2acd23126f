// A journey that begins the tutorial part-way finds the new player as the guides before it left him.
#include "drive/TutorialStart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "drive/Line.h"
#include "platform/data/Json.h"
#include "platform/io/Files.h"

namespace {

// Gives each test a folder of its own with a fresh progress file, so that no test reads what
// another wrote.
class TutorialStart : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place and makes the folder, so file() names a real path
    // only after it.
    folder_ = ::testing::TempDir() + "tutorial-startXXXXXX";
    ASSERT_TRUE(mkdtemp(folder_.data()));
    ASSERT_TRUE(Files::writeText(file(), R"({
      // The entries of 2002 and 2006 touch one key, so the later must win.
      "role": {"passport": {"has_role": 1}, "user_info": {"zm_name": "Novice"}},
      "2002": {"weapon": "old", "user_info": {"silver": "10"}},
      "2006": {"weapon": "new"},
      "1007": {"own": "only after 1007"}
    })"));
  }
  void TearDown() override { Files::removeFolder(folder_); }
  std::string file() const { return folder_ + "/progress.json"; }

  std::string folder_;
};

TEST_F(TutorialStart, GivesWhatTheEarlierGuidesLeftInTheirOrder) {
  // Entries merge key by key: "zm_name" from "role" outlives the "user_info" of 2002, and the
  // "silver" of 2002 outlives 2006, which changes only the weapon.
  const Value state = drive::tutorialStart(file(), 1007);
  EXPECT_EQ(state["passport"]["has_role"].toInt(), 1);
  EXPECT_EQ(state["user_info"]["zm_name"].toString(), "Novice");
  EXPECT_EQ(state["user_info"]["silver"].toString(), "10");
  EXPECT_EQ(state["weapon"].toString(), "new");
  EXPECT_TRUE(state["own"].isUndefined());  // A guide's own entry is what it leaves, not what it needs.
  EXPECT_EQ(state["user_info"]["level"].toInt(), 4);
  EXPECT_EQ(state["login"]["guide"].toInt(), 1007);
}

TEST_F(TutorialStart, TakesTheLevelOfTheLastGuideThatNamesOne) {
  struct Case {
    int guide;
    int level;
  };
  // A level carries on: 1003 and 1004 still have the 2 of 2002, and 1096 the 119 of 2095.
  for (const Case c :
       {Case{1001, 1}, {2002, 2}, {1003, 2}, {1004, 2}, {3006, 3}, {2041, 35}, {2095, 119}, {1096, 119}}) {
    EXPECT_EQ(drive::tutorialStart(file(), c.guide)["user_info"]["level"].toInt(), c.level) << c.guide;
  }
}

TEST_F(TutorialStart, RefusesAGuideOutsideTheChainAndAnUnreadableFile) {
  EXPECT_THROW(drive::tutorialStart(file(), 1005), drive::StepFailure);
  // Guide 1001 is accepted above, so only the absent file can cause this failure.
  EXPECT_THROW(drive::tutorialStart(folder_ + "/none.json", 1001), drive::StepFailure);
}

}  // namespace
