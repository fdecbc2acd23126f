/*
 * Checks the exploration's rules through static functions of DiscoveryScene, so no scene is
 * opened. Each event is built from JSON that holds just the fields the rule under test needs. The
 * last test takes a PetScenePostData through its Value form and back.
 */
#include <gtest/gtest.h>

#include "model/tb/pet/PetEventsTb.h"
#include "platform/data/Json.h"
#include "view/scene/discovery/DiscoveryScene.h"
#include "view/scene/discovery/PetScenePostData.h"

namespace {

PetEventsTb event(const std::string& json) { return PetEventsTb(*Json::parse(json)); }

TEST(DiscoveryRulesTest, AWalkFindsTwoTimesInTenUnlessNewOrAfterAnEmptyOne) {
  for (int roll = 1; roll <= 10; ++roll) {
    EXPECT_TRUE(DiscoveryScene::walkFinds(0, false, roll)) << "a new exploration always finds";
    EXPECT_TRUE(DiscoveryScene::walkFinds(1, true, roll)) << "never empty twice in a row";
    // Rolls 1 and 2 come up empty and 3 to 10 find something, once neither of the two exceptions
    // above applies.
    EXPECT_EQ(DiscoveryScene::walkFinds(1, false, roll), roll > 2) << roll;
  }
}

TEST(DiscoveryRulesTest, TheTalkBeforeAnOutcome) {
  const auto boss = event(R"({"event_type": 3, "choice_talk_2": "mine", "boss_beign_talk": "boss"})");
  EXPECT_EQ(DiscoveryScene::talkBefore(boss, 2), "mine") << "the choice's own talk before the boss's";
  // Choice 1 has no talk of its own in this event, so the boss's line is the fallback.
  EXPECT_EQ(DiscoveryScene::talkBefore(boss, 1), "boss");
  const auto npc = event(R"({"event_type": 2, "choice_talk_2": "other", "boss_beign_talk": "boss"})");
  // This event holds a boss line too, but with event_type 2 it does not serve as a fallback.
  EXPECT_EQ(DiscoveryScene::talkBefore(npc, 1), "") << "the other choice's talk is not played";
}

TEST(DiscoveryRulesTest, TheHillAndTheSpeakerOfARefusal) {
  EXPECT_EQ(DiscoveryScene::hillNumber(1001), 1);
  EXPECT_EQ(DiscoveryScene::hillNumber(1005), 5);
  EXPECT_EQ(DiscoveryScene::hillNamePicture(1003), "hst");
  EXPECT_EQ(DiscoveryScene::hillNamePicture(1006), "hbd");
  EXPECT_EQ(DiscoveryScene::refusalSpeaker(event(R"({"icon": "4020001", "name": "Ridge Bandit"})")),
            "@4020001`left`Ridge Bandit`");
}

TEST(DiscoveryRulesTest, TheRecordGoesToTheBattleAndBackWhole) {
  const PetScenePostData record{.hill_id = 1002,
                                .leave_num = 2,
                                .event_id = 7,
                                .curr_point = 900,
                                .now_group = 1,
                                .in_find = -1,
                                .fight_npc_count = 9};
  const PetScenePostData back = PetScenePostData::fromValue(record.toValue());
  EXPECT_EQ(back.toValue(), record.toValue());
  // Comparing the two Values covers just what toValue writes, so the negative in_find is also read
  // from the struct itself.
  EXPECT_EQ(back.in_find, -1);
}

}  // namespace
