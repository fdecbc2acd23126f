/*
 * Checks the rules behind the celebrity screens: how cards are ordered and counted, how exchanges
 * run down, and what gifts allow, unlock and bring. Tests that build teacher records from JSON run
 * on the sample world's fixture, while the pure calculations do without it. In these records
 * jiaoliu carries the state of an exchange: -1 is idle, 0 finished, and a positive number the
 * seconds still to run.
 */
#include <gtest/gtest.h>

#include "model/celebrity/InfoMingren.h"
#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/scene/celebrity/CelebrityCityScene.h"
#include "view/scene/celebrity/CelebrityRules.h"
#include "view/scene/celebrity/Celebrity_City_Panel.h"

namespace {

using namespace std::chrono_literals;

class CelebrityRulesTest : public SampleWorldTest {};

Ref<InfoMingrenTeacher> teacher(const std::string& json) { return make<InfoMingrenTeacher>(*Json::parse(json)); }

// Reduces a list to its ids, so that an expected order reads as plain numbers. Every entry is
// dereferenced, so the list must have no empty slots.
std::vector<int> ids(const InfoMingren::Teachers& list) {
  std::vector<int> found;
  for (const auto& entry : list) found.push_back(entry->systemID);
  return found;
}

TEST_F(CelebrityRulesTest, TheAreaPanelOrdersByScoreAndPutsGreyCardsLast) {
  // 35.3: finished, grade 5, three to learn; 22: idle, grade 2, all learnt; 17.4: running, grade 7, four to learn.
  const std::string three = R"([{"id": 1}, {"id": 2}, {"id": 3}])";
  const std::string four = R"([{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}])";
  InfoMingren::Teachers list{
      teacher(R"({"system_npc_id": 3, "colors": 7, "jiaoliu": 300, "skill": )" + four + "}"),
      teacher(R"({"system_npc_id": 2, "colors": 2, "jiaoliu": -1, "skill": [{"id": 1, "status": 1}]})"),
      teacher(R"({"system_npc_id": 1, "colors": 5, "jiaoliu": 0, "skill": )" + three + "}"),
  };
  // The tens give the state (3 finished, 2 idle, 1 running), the units the grade and the tenths
  // the skills still to learn: 30 + 5 + 0.3. A running card of grade 7 thus stays behind an idle
  // one of grade 2.
  EXPECT_DOUBLE_EQ(list[2]->score(), 35.3);
  EXPECT_DOUBLE_EQ(list[1]->score(), 22);
  EXPECT_DOUBLE_EQ(list[0]->score(), 17.4);

  // Row 2 is a celebrity already in the list and must not appear a second time as a grey card; row
  // 8 belongs to another area.
  const Value::List rows{*Json::parse(R"({"system_npc_id": 9, "area": 1, "colors": 7, "jiaoliu": 0})"),
                         *Json::parse(R"({"system_npc_id": 2, "area": 1})"),
                         *Json::parse(R"({"system_npc_id": 8, "area": 2})")};
  EXPECT_EQ(ids(Celebrity_City_Panel::getList(list, rows, 1, false)), (std::vector<int>{1, 2, 3, 9}));
  // The "all" tab takes grey rows of every area; only those not met when the box is ticked.
  EXPECT_EQ(ids(Celebrity_City_Panel::getList(list, rows, Celebrity_City_Panel::kAll, true)), (std::vector<int>{9, 8}));
}

TEST_F(CelebrityRulesTest, FinishedExchangesMoveToTheFrontInPlace) {
  InfoMingren::Teachers list{teacher(R"({"system_npc_id": 1, "jiaoliu": -1})"),
                             teacher(R"({"system_npc_id": 2, "jiaoliu": 0})"),
                             teacher(R"({"system_npc_id": 3, "jiaoliu": 0})")};
  // The walk moves each finished entry to the very front as it meets it: 1 2 3 becomes 2 1 3, then
  // 3 2 1.
  CelebrityRules::finishedFirst(list);
  EXPECT_EQ(ids(list), (std::vector<int>{3, 2, 1}));
  // A second call is not without effect: the finished entries change places again, while the idle
  // one stays last.
  CelebrityRules::finishedFirst(list);
  EXPECT_EQ(ids(list), (std::vector<int>{2, 3, 1}));
}

TEST_F(CelebrityRulesTest, AnAreaCountsItsInvitationsFinishedExchangesAndLearnableSkills) {
  InfoMingren::Teachers list{
      teacher(R"({"system_npc_id": 1, "invited": 1, "jiaoliu": 0,
                  "skill": [{"id": 1, "status": 0, "can_learn": {"need_relaion": 1}}, {"id": 2, "status": 1}]})"),
      teacher(R"({"system_npc_id": 2, "invited": "1", "jiaoliu": 20})"),
      teacher(R"({"system_npc_id": 3, "invited": 0, "jiaoliu": -1,
                  "skill": [{"id": 3, "status": 1, "can_learn": {"need_relaion": 1}}]})"),
      nullptr,
      teacher(R"({"system_npc_id": 4, "invited": 0})"),
  };
  // The flag "1" given as text counts as invited like the number 1. Only the first three records
  // are reached, so the fourth celebrity, not invited either, is left out of notInvited.
  const auto counts = CelebrityRules::countArea(list);
  EXPECT_EQ(counts.finished, 1);
  EXPECT_EQ(counts.invited, 2);
  EXPECT_EQ(counts.notInvited, 1);  // The walk stops at the first empty slot.
  EXPECT_EQ(counts.learnable, 1);   // A learnt skill is never learnable, whatever it says.
}

TEST(CelebrityRules, TheCountdownShowsMinutesThatDoNotWrap) {
  // 3725 seconds are 62 * 60 + 5, shown as 62:05 with no hour split off. Negative time shows as
  // zero.
  const std::pair<int, const char*> cases[] = {
      {1, "00:01"}, {59, "00:59"}, {5400, "90:00"}, {3725, "62:05"}, {-3, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(CelebrityRules::countdownText(seconds), text) << seconds;
}

TEST(CelebrityRules, GiftLimitsFollowSilverRelationAndGold) {
  // The arguments are the silver owned, the price, the relation, its maximum and the least gain of
  // a gift. The smaller of 10000 / 1000 = 10 and (100 - 80) / 5 = 4 wins.
  EXPECT_EQ(CelebrityRules::silverGiftLimit(10000, 1000, 80, 100, 5), 4);  // The relation allows 4 of 10.
  EXPECT_EQ(CelebrityRules::silverGiftLimit(3500, 1000, 80, 100, 5), 3);   // The silver allows 3 of 4.
  EXPECT_EQ(CelebrityRules::silverGiftLimit(900, 1000, 80, 100, 5), 0);
  EXPECT_EQ(CelebrityRules::silverGiftLimit(9000, 1000, 80, 100, 0), 0);  // A least gain of 0 offers nothing.
  // The gold would pay for 250 gifts, but the count is capped at 99.
  EXPECT_EQ(CelebrityRules::goldGiftLimit(250 * 20, 20), 99);
  EXPECT_EQ(CelebrityRules::goldGiftLimit(19, 20), 0);
  // A price of 0 offers nothing, as it cannot be divided by.
  EXPECT_EQ(CelebrityRules::goldGiftLimit(100, 0), 0);
}

TEST(CelebrityRules, TheCelebritySpeaksByTheShareOfTheRelation) {
  // Each step includes its upper bound: 30 of 100 still gets the first line and 31 the second; 60
  // and 61 part the second from the third.
  EXPECT_EQ(CelebrityRules::relationTalk(30, 100), 41160u);
  EXPECT_EQ(CelebrityRules::relationTalk(31, 100), 41161u);
  EXPECT_EQ(CelebrityRules::relationTalk(60, 100), 41161u);
  EXPECT_EQ(CelebrityRules::relationTalk(61, 100), 41162u);
  // A maximum of 0 has no share to work out and gets the first line.
  EXPECT_EQ(CelebrityRules::relationTalk(50, 0), 41160u);
}

TEST(CelebrityRules, TheFriendshipPopupShowsFourSkillsAndShortDescriptions) {
  // The result has four places whatever the text holds: missing skills become 0, and those after
  // the fourth are dropped.
  EXPECT_EQ(CelebrityRules::fourSkills("11|12"), (std::vector<int>{11, 12, 0, 0}));
  EXPECT_EQ(CelebrityRules::fourSkills("1|2|3|4|5|6"), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(CelebrityRules::shortDescription(std::string(80, 'a')), std::string(75, 'a') + "...");
  // A text of 76 characters stays whole, although a cut one keeps only 75 before its dots.
  EXPECT_EQ(CelebrityRules::shortDescription(std::string(76, 'a')), std::string(76, 'a'));
  EXPECT_EQ(CelebrityRules::skillColor(99), 5);
}

// The exchange's end is kept from the answer, so that time runs while no card shows it and rebuilds take nothing.
TEST_F(CelebrityRulesTest, ARunningExchangeCountsDownByTheClock) {
  // The record is not touched between the checks; only the loop's clock moves, 2 s and then 3 s.
  const auto record = teacher(R"({"system_npc_id": 1, "invited": 1, "jiaoliu": 5})");
  EXPECT_EQ(record->secondsLeft(), 5);
  Loop::advance(2s);
  EXPECT_EQ(record->secondsLeft(), 3);
  // Settling is refused while time is left. Once it succeeds, it also turns jiaoliu into the
  // finished state.
  EXPECT_FALSE(record->settleJiaoliu());
  Loop::advance(3s);
  EXPECT_EQ(record->secondsLeft(), 0);
  EXPECT_TRUE(record->settleJiaoliu());
  EXPECT_EQ(record->jiaoliu, InfoMingrenTeacher::kFinished);
}

TEST_F(CelebrityRulesTest, AGiftUnlocksOnlySkillsBelowTheNewRelationWithoutAnItem) {
  // Celebrity 3001's thresholds are 100, 300, 600 and 1000.
  const auto record = teacher(R"({"system_npc_id": 3001, "num": 300, "skill": [
      {"id": 1, "status": 0}, {"id": 2, "status": 0}, {"id": 3, "status": 0, "learn_condition": {"need_matter": 5}},
      {"id": 4, "status": 1}]})");
  CelebrityCityScene::unlockSkills(*record);
  // Here isLearn means open to be learnt, not learnt: the threshold of 100 lies below the relation
  // of 300. The comparison is strict, and a skill with status 1 is not marked.
  EXPECT_TRUE(record->skillList[0]->isLearn);
  EXPECT_FALSE(record->skillList[1]->isLearn);  // Its threshold equals the relation.
  EXPECT_FALSE(record->skillList[2]->isLearn);  // It needs an item.
  EXPECT_FALSE(record->skillList[3]->isLearn);  // Learnt already.
}

}  // namespace

namespace {

TEST(CelebrityRules, AGiftAnswerCountsItsGainsByKind) {
  const auto gains = CelebrityRules::sumGains(
      *Json::parse(R"({"up_num": [{"tequan": 0, "num": 4}, {"tequan": 0, "num": 6}, {"tequan": 1, "num": 10}]})"));
  // Every entry is one gift, whatever its kind. The num values are summed by tequan: 4 + 6 = 10
  // for 0, and 10 for 1.
  EXPECT_EQ(gains.gifts, 3);
  EXPECT_EQ(gains.plain, 10);
  EXPECT_EQ(gains.privilege, 10);
  const auto none = CelebrityRules::sumGains(*Json::parse(R"({"relation_num": 40})"));
  EXPECT_EQ(none.gifts, 1);  // Without a list one gift was given, and nothing floats.
  EXPECT_TRUE(CelebrityRules::gainLines(none).empty());
}

}  // namespace
