/*
 * Checks the tournament's rules as plain functions and small records, without driving a screen.
 * Replies are written as JSON and go through parse(); random choices come from scripted(), so that
 * each draw is known. Tests that need table rows or language texts stand on SampleWorldTest.
 * Expected texts are asked of Lan by number, which keeps the wording itself out of the checks.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/tb/activity/ServerPkEffectTb.h"
#include "model/tb/activity/ServerPkGoldEffectTb.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/scene/fwqWarScene/FWQ_WAR_My_Match_Information_Item.h"
#include "view/scene/fwqWarScene/FWQ_WAR_My_Match_Information_Scene.h"
#include "view/scene/fwqWarScene/FWQ_War_Finals_Item.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_Audition_Message_Panel.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_Audition_Panel.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_Audition_Scene.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_List_Panel.h"
#include "view/scene/fwqWarScene/FWQ_War_More_War_Information_Panel.h"
#include "view/scene/fwqWarScene/FWQ_War_My_War_Information_Panel.h"
#include "view/scene/fwqWarScene/SupportBonus.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"
#include "view/scene/fwqWarScene/canbai/CanbaiAlert.h"
#include "view/scene/fwqWarScene/canbai/RtChose.h"
#include "view/scene/fwqWarScene/rank/BetItem.h"
#include "view/scene/fwqWarScene/rank/FWQ_War_My_Reward_Panel.h"
#include "view/scene/fwqWarScene/rank/FWQ_War_My_Reward_Scene.h"

namespace {

// The result is dereferenced at once, so the text given must be valid JSON.
Value parse(const char* text) { return *Json::parse(text); }

// In these cases the first row with status 1 or 2 decides, and the result is its index plus a
// half: in 3, 2, 1, 0 that is row 1, so 1.5. A list without such a row gives 0, as an empty one
// does.
TEST(TournamentRounds, TheListTurnsToADecidedRoundBeforeTheFirstOpenOneElseTheOpenOneElseItsStart) {
  struct Case {
    const char* statuses;
    double focus;
  };
  for (const Case& c : {Case{"[3, 3, 0, 0]", 0}, Case{"[3, 2, 1, 0]", 1.5}, Case{"[3, 1, 2, 0]", 1.5},
                        Case{"[2, 3, 2, 1]", 0.5}, Case{"[3, 3, 2]", 2.5}, Case{"[]", 0}}) {
    Value rows = Value::list();
    for (const Value& status : parse(c.statuses)) rows.push(Value::object({{"status", status}}));
    EXPECT_EQ(FWQ_War_Match_List_Panel::focusPoint(rows), c.focus) << c.statuses;
  }
}

TEST(TournamentRounds, OnlyAMissingNameOrTheServersZeroIsBlank) {
  EXPECT_EQ(FWQ_War_Match_Audition_Panel::shownName(Value()), "");
  EXPECT_EQ(FWQ_War_Match_Audition_Panel::shownName(Value(0)), "");
  EXPECT_EQ(FWQ_War_Match_Audition_Panel::shownName(Value("0")), "");
  // An ordinary name reads as the number 0, and still shows.
  EXPECT_EQ(FWQ_War_Match_Audition_Panel::shownName(Value("Grey Heron")), "Grey Heron");
  // The name is kept as text, so its leading zeros are not lost as they would be through the
  // number 7.
  EXPECT_EQ(FWQ_War_Match_Audition_Panel::shownName(Value("007")), "007");
}

// Draws from a script of numbers, each clamped into the range asked.
std::function<int(int, int)> scripted(std::vector<int> draws) {
  // The position is shared because std::function copies what it holds: every copy goes on in the
  // same script. at() throws when the script runs out, so a rule that draws more often than
  // expected fails its test.
  auto next = std::make_shared<size_t>(0);
  return [draws, next](int min, int max) { return std::clamp(draws.at((*next)++), min, max); };
}

std::vector<Value> fights(int count) {
  std::vector<Value> list;
  for (int i = 1; i <= count; ++i) list.push_back(Value(i));
  return list;
}

// With seven fights and five rows, fights 7 to 3 are shown and 1 and 2 wait. itemMax() is the
// highest row index, not a count, hence 4 for five rows and 2 for three.
TEST(TournamentTicker, RowsShowTheLastFightsFirstAndTheRestWait) {
  FWQ_War_Match_Audition_Message_Panel::Cycle cycle;
  const std::vector<Value> shown = cycle.fill(fights(7));
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown.front().toInt(), 7);
  EXPECT_EQ(shown.back().toInt(), 3);
  EXPECT_EQ(cycle.itemMax(), 4);
  // Fights 1 and 2 come first; then the waiting list is all seven again, drawn among its first five.
  const auto random = scripted({1, 2, 0, 3, 4, 4});
  // Each call spends two draws, first the place in the waiting list and then the row. Here 1 takes
  // fight 2 and 2 its row; the next call takes fight 1 with 0 and row 3.
  EXPECT_EQ(cycle.next(random).first.toInt(), 2);
  EXPECT_EQ(cycle.next(random).first.toInt(), 1);
  const auto [fight, row] = cycle.next(random);
  EXPECT_EQ(fight.toInt(), 5);  // The fifth of the seven, though 4 was asked for.
  // A drawn fight leaves the waiting list, so six of the refilled seven remain.
  EXPECT_EQ(cycle.waiting().size(), 6u);

  FWQ_War_Match_Audition_Message_Panel::Cycle three;
  EXPECT_EQ(three.fill(fights(3)).size(), 3u);
  EXPECT_EQ(three.itemMax(), 2);
  EXPECT_TRUE(three.waiting().empty());
}

// Each script starts with the draw for the fight; the numbers after it are for the row. The calls
// build on each other, as the cycle remembers the row it used last.
TEST(TournamentTicker, ARowIsNotUsedTwiceInARowUnlessItIsRowZero) {
  FWQ_War_Match_Audition_Message_Panel::Cycle cycle;
  cycle.fill(fights(5));
  // From row 0, the second draw stands even when it is row 0 again.
  EXPECT_EQ(cycle.next(scripted({0, 0, 0})).second, 0);
  EXPECT_EQ(cycle.next(scripted({0, 3})).second, 3);
  // From row 3, draws go on until another row comes.
  EXPECT_EQ(cycle.next(scripted({0, 3, 3, 3, 1})).second, 1);

  // One fight leaves row 0 alone to draw. The repeat ends because a second draw of row 0 stands; a
  // rule that insisted on another row would never finish here.
  FWQ_War_Match_Audition_Message_Panel::Cycle one;
  one.fill(fights(1));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(one.next(scripted({0, 0, 0})), std::make_pair(Value(1), 0));

  FWQ_War_Match_Audition_Message_Panel::Cycle none;
  // The empty script would throw at the first draw, so this also shows that a cycle without fights
  // answers -1 before it draws.
  EXPECT_TRUE(none.fill({}).empty());
  EXPECT_EQ(none.next(scripted({})).second, -1);
}

// Short lists are filled up with the number 1 to five entries, a missing list becomes five of
// them, and a longer list keeps its length.
TEST(TournamentReports, WindowsShowAtLeastFiveRowsAndTheLastTurnIsAskedAsTheCurrentOne) {
  EXPECT_EQ(Json::stringify(FWQ_War_Match_Audition_Scene::checkArr(parse("[{}, {}]"))), "[{},{},1,1,1]");
  EXPECT_EQ(FWQ_War_Match_Audition_Scene::checkArr(parse("[1, 2, 3, 4, 5, 6]")).size(), 6u);
  EXPECT_EQ(FWQ_War_Match_Audition_Scene::checkArr(Value()).size(), 5u);

  const std::vector<Value> rows =
      FWQ_War_My_War_Information_Panel::rowsOf(parse(R"([{"pk_num": "10"}, {"pk_num": 2}, {"pk_num": 9}])"));
  // The filler follows the sorted rows: 2, 9, 10, then 1 and 1. Filling before sorting would mix
  // rows that have no pk_num into the order.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0]["pk_num"].toInt(), 2);
  EXPECT_EQ(rows[2]["pk_num"].toInt(), 10);  // By number, not by text.
  EXPECT_EQ(rows[3].toInt(), 1);

  EXPECT_EQ(FWQ_War_More_War_Information_Panel::turnBounds(0), std::make_pair(0, 0));
  EXPECT_EQ(FWQ_War_More_War_Information_Panel::turnBounds(8), std::make_pair(1, 8));
  // The last turn, 8 of 8, is asked for as 0, while an earlier one goes by its own number.
  EXPECT_EQ(FWQ_War_More_War_Information_Panel::turnToAsk(8, 8), 0);
  EXPECT_EQ(FWQ_War_More_War_Information_Panel::turnToAsk(7, 8), 7);
}

// The answers are 0 for undecided, 1 for left and 2 for right. A result of 0 has to be ruled out
// before the uids are compared, or a left_uid of 0 would win an open fight.
TEST(TournamentFinals, TheWinnerIsTheLeftOnlyWhenTheResultIsItsUidInAnyForm) {
  EXPECT_EQ(FWQ_War_Finals_Item::winner(parse(R"({"pk_result": 0, "left_uid": 0})")), 0);
  EXPECT_EQ(FWQ_War_Finals_Item::winner(parse(R"({"pk_result": "31", "left_uid": 31, "right_uid": 32})")), 1);
  EXPECT_EQ(FWQ_War_Finals_Item::winner(parse(R"({"pk_result": 32, "left_uid": "31", "right_uid": 32})")), 2);
}

// The index in status is the round, so the 9 at index 0 yields no card. Fights of the same round
// keep the order of the reply, which is why a1 comes before a2 although one round is a number and
// the other a text.
TEST(TournamentPath, EachRoundsFightsComeBeforeItsOutcomeAndOnlyANumberIsAnOutcome) {
  const Value reply = parse(R"({"list": [
      {"pk_round": 2, "to_name": "b"}, {"pk_round": 1, "to_name": "a1"}, {"pk_round": "1", "to_name": "a2"},
      {"pk_round": 4, "to_name": "d"}],
    "status": [9, 1, "1", null, 0]})");
  std::vector<std::string> cards;
  // Outcome cards are told from fights by their winBoo field and written short: R1+ is a win in
  // round 1, R4- a loss in round 4.
  for (const Value& card : FWQ_WAR_My_Match_Information_Scene::entries(reply)) {
    cards.push_back(card.has("winBoo") ? concat("R", card["now_round"].toInt(), card["winBoo"].toBool() ? "+" : "-")
                                       : card["to_name"].toString());
  }
  // Round 2's outcome is a text, round 3 has nothing, round 4 has a fight and a loss.
  EXPECT_EQ(cards, (std::vector<std::string>{"a1", "a2", "R1+", "b", "d", "R4-"}));
  // Cards need both parts: fights without a status list give none, and neither does a won round 1
  // without any fights.
  EXPECT_TRUE(FWQ_WAR_My_Match_Information_Scene::entries(parse(R"({"list": [{"pk_round": 1}]})")).empty());
  EXPECT_TRUE(FWQ_WAR_My_Match_Information_Scene::entries(parse(R"({"list": [], "status": [0, 1]})")).empty());

  using Item = FWQ_WAR_My_Match_Information_Item;
  // The fields and pictures are C strings, so STREQ compares their characters and not their
  // addresses. Past round 6 the picture is a null pointer, which a caller has to expect.
  EXPECT_STREQ(Item::outcomeOf(1, true).field, "32");
  EXPECT_STREQ(Item::outcomeOf(1, false).picture, "myMatchInformation_6");
  EXPECT_STREQ(Item::outcomeOf(4, true).field, "4");
  EXPECT_STREQ(Item::outcomeOf(6, true).picture, "myMatchInformation_4");
  EXPECT_STREQ(Item::outcomeOf(6, false).picture, "myMatchInformation_3");
  EXPECT_EQ(Item::outcomeOf(7, true).picture, nullptr);
}

// The record is filled in two steps. Until readRoundList() has run, server_group is -1 and golds()
// answers 0; numbers sent as texts, such as "31", are read as numbers.
TEST(TournamentIdentity, TheHomeAnswerAndTheRoundListFillTheRecord) {
  InfoFwqWarMy me(parse(R"({"sid": "7", "pt": "vel", "pk_server_url": "1.2.3.4:80", "in_apply": "1"})"));
  EXPECT_EQ(me.sid, 7);
  EXPECT_EQ(me.in_apply, 1);
  EXPECT_EQ(me.server_group, -1);
  EXPECT_EQ(me.golds(), 0);
  me.readRoundList(parse(R"({"can_mobai": 1, "my_mobai": 0, "server_uid": "31", "this_user": {"golds": "2"}})"));
  EXPECT_TRUE(me.isVisit);
  EXPECT_FALSE(me.isVisitPanel);
  EXPECT_EQ(me.sever_Uid, 31);
  EXPECT_EQ(me.golds(), 2);
}

class TournamentBonus : public SampleWorldTest {};

// The row is made from an empty object, so hasData is set by hand along with the two shares. The
// shares are fractions: 0.055 stands for 5.5 percent.
SupportEffect effect(double base, double formation) {
  SupportEffect row{Value::object()};
  row.hasData = true;
  row.base_effect = base;
  row.formation_effect = formation;
  return row;
}

// The third effect is taken off the sum of the first two. The formation shows why the cut comes at
// each step: 4.6 becomes 4, and 4 plus 4.6 becomes 8, where one cut at the end would turn 9.2 into
// 9.
TEST_F(TournamentBonus, TotalsAreCutAfterEachStepAndValuesCarryTheirSign) {
  // 5.5 is cut to 5, 8.1 to 8, and 8 less 2 is 6.
  EXPECT_EQ(SupportBonus::totals(effect(0.055, 0.046), effect(0.031, 0.046), effect(0.02, 0)), std::make_pair(6, 8));
  EXPECT_EQ(SupportBonus::totals(effect(0, 0), effect(0, 0), effect(0.1, 0.05)), std::make_pair(-10, -5));
  const auto red = [](const char* text) { return RTools::textAddColor(text, "#e60000"); };
  // The sign stays outside the coloured text, except for a negative value, which brings its own
  // and gets no plus. The last argument is the number of decimals, and the value is rounded to it:
  // 4.6 shows as 5%, not cut as in totals().
  EXPECT_EQ(SupportBonus::value(5.5, true), "+" + red("5.50%"));
  EXPECT_EQ(SupportBonus::value(2, false), "-" + red("2.00%"));
  EXPECT_EQ(SupportBonus::value(-10, true, 0), red("-10%"));
  EXPECT_EQ(SupportBonus::value(4.6, true, 0), "+" + red("5%"));
}

TEST_F(TournamentBonus, SupportBandsIncludeTheirStartAndGoldRowsMatchTheirCount) {
  ServerPkEffectTb band;
  ASSERT_TRUE(band.setNum(10));
  EXPECT_EQ(band.level, 1);  // A count equal to a band's end belongs to the next band.
  ServerPkGoldEffectTb gold;
  EXPECT_TRUE(gold.setNum(3));
  EXPECT_EQ(gold.need_gold, 200);
  // A count without a row of its own fails and also clears need_gold, so the 200 of the row before
  // does not linger.
  EXPECT_FALSE(gold.setNum(4));
  EXPECT_EQ(gold.need_gold, 0);
}

}  // namespace

namespace {

class TournamentWorship : public SampleWorldTest {};

// 90000 seconds are a day and an hour, and the hour is dropped; exactly 86400 already counts as a
// day. 3599 gives 0 hours and 59 minutes. A cost in an unknown balance, or none at all, comes back
// with an empty name.
TEST_F(TournamentWorship, TimeLeftIsWholeDaysFromADayOnElseWholeHoursAndCostsNameTheirBalance) {
  EXPECT_EQ(RtChose::timeText(90000), Lan::t(80018, 1));
  EXPECT_EQ(RtChose::timeText(86400), Lan::t(80018, 1));
  EXPECT_EQ(RtChose::timeText(3599), Lan::t(44014, 0, 59));
  EXPECT_EQ(CanbaiAlert::costOf(Value("gold:50")), std::make_pair(std::string("gold"), 50.0));
  EXPECT_EQ(CanbaiAlert::costOf(Value("silver:20000")).second, 20000);
  EXPECT_EQ(CanbaiAlert::costOf(Value("jade:5")).first, "");
  EXPECT_EQ(CanbaiAlert::costOf(Value()).first, "");
}

}  // namespace

namespace {

class TournamentRankings : public SampleWorldTest {};

// The first inner list is the preliminary and is skipped. The round is the place in the outer list
// counted from 1, so b and c get 2 and d gets 3.
TEST_F(TournamentRankings, BetsComeFromEveryRoundButThePreliminaryWithTheirRound) {
  const Value bets = FWQ_War_My_Reward_Panel::entriesOf(parse(R"({"list": [[{"name": "a"}], [{"name": "b"},
      {"name": "c"}], [{"name": "d"}]]})"));
  ASSERT_EQ(bets.size(), 3u);
  EXPECT_EQ(bets[0]["name"].toString(), "b");
  EXPECT_EQ(bets[1]["round"].toInt(), 2);
  EXPECT_EQ(bets[2]["round"].toInt(), 3);
  EXPECT_EQ(FWQ_War_My_Reward_Panel::entriesOf(parse(R"({"top": [{"rank": 1}], "list": [[], [1]]})")).size(), 1u);
}

// A count missing from the record reads as 0, as for list 5 here. In stateText() with 3, the
// second argument changes just the first part of the text, 41226 or 41227; with 6 it chooses
// between a single text and one of two parts.
TEST_F(TournamentRankings, ABarWithoutRewardExplainsItsListAndABetNamesItsState) {
  const Value record = parse(R"({"flowers": 12})");
  EXPECT_EQ(FWQ_War_My_Reward_Scene::explanation(4, record), Lan::t(41252, 12));
  EXPECT_EQ(FWQ_War_My_Reward_Scene::explanation(5, record), Lan::t(41253, 0));
  EXPECT_EQ(FWQ_War_My_Reward_Scene::explanation(3, record), Lan::t(41254));
  EXPECT_EQ(FWQ_War_My_Reward_Scene::explanation(1, record), "");
  EXPECT_EQ(BetItem::stateText(3, 0), Lan::t(41226) + Lan::t(41229));
  EXPECT_EQ(BetItem::stateText(3, 1), Lan::t(41227) + Lan::t(41229));
  EXPECT_EQ(BetItem::stateText(6, 1), Lan::t(41239));
  EXPECT_EQ(BetItem::stateText(6, 0), Lan::t(41227) + Lan::t(41232));
  EXPECT_EQ(BetItem::stateText(7, 0), Lan::t(41233));
}

}  // namespace
