/*
 * Checks how the badge counters and states take in heartbeat answers, both complete ones and ones
 * that omit keys.
 */
#include "model/InfoBubbleTip.h"

#include "support/SampleWorldTest.h"

namespace {

TEST(ModelBadges, ACounterReadsZeroWhileItsScreenIsOpen) {
  const Value heartbeat = json(R"({"num": {"free_yunyou": 2, "book_num": "3"}})");
  InfoBubbleTip badges;
  InfoBubbleTip::uiType = "yunyou";
  badges.update(heartbeat);
  EXPECT_EQ(badges.free_yunyou, 0);
  EXPECT_EQ(badges.cjg_num, 3);
  // uiType is static and would outlive this test, so it is emptied again.
  InfoBubbleTip::uiType = "";
  badges.update(heartbeat);
  EXPECT_EQ(badges.free_yunyou, 2);
}

TEST(ModelBadges, OnlyTheCountersSurviveAnAnswerThatOmitsThem) {
  InfoBubbleTip badges;
  badges.update(json(R"({"num": {"champion_num": 4}, "hecheng": [1, 3], "shediao_status": "1"})"));
  badges.update(json("[]"));
  EXPECT_EQ((std::array{badges.hecheng, badges.archeryStatus, badges.activity_receive}), (std::array{2, 1, 1}));
  // An empty list changed nothing above, but an object resets the states it omits. The 5 is no
  // list, so hecheng counts 0.
  badges.update(json(R"({"hecheng": 5})"));
  EXPECT_EQ((std::array{badges.hecheng, badges.archeryStatus, badges.activity_receive}), (std::array{0, 0, 0}));
  EXPECT_EQ(badges.champion_num, 4);
}

}  // namespace
