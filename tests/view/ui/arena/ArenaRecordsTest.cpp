/*
 * Checks the arena's data before it reaches a screen: the login answer with its eight teams, the
 * daily award flag, the ranking's first page, the award boxes and the token shop. Answers are
 * parsed from JSON that is partly absent, null or typed as text, and the records must still hold
 * usable defaults. The shop tests need the sample world, because prices and item names come from
 * its tables.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/ui/arena/ArenaAwardItem.h"
#include "view/ui/arena/ArenaRank.h"
#include "view/ui/arena/InfoArenaLogin.h"
#include "view/ui/arena/InfoShop.h"

namespace {

// Reduces the teams to their sizes, so one comparison shows both how many teams there are and
// which are empty.
std::vector<size_t> sizes(const InfoArenaLogin& info) {
  std::vector<size_t> counts;
  for (const auto& team : info.rankList) counts.push_back(team.size());
  return counts;
}

// Team 3 is absent, so reading stops there: team 4 stays empty although the answer holds two
// players for it. Players are not sorted by rank, so B with rank 2 stays first.
TEST(ArenaLogin, TeamsStopAtTheFirstOneMissingAndKeepTheServersOrder) {
  const InfoArenaLogin info(*Json::parse(R"({"top12": {
    "1": [{"uid": 5, "rank": 2, "name": "B"}, {"uid": 4, "rank": 1, "name": "A"}],
    "2": [{"uid": 6}], "4": [{"uid": 7}, {"uid": 8}]}})"));
  EXPECT_EQ(sizes(info), (std::vector<size_t>{2, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(info.rankList[0][0].name, "B");
  // Teams are asked for by numbers from 1 to 8; 0 and 9 give an empty team instead of reading
  // outside the list.
  EXPECT_TRUE(info.team(9).empty());
  EXPECT_TRUE(info.team(0).empty());
}

// Eight teams exist even for a null answer, so a page can be drawn without a check. With no flag
// sent the award cannot be taken.
TEST(ArenaLogin, AMissingOrNullAnswerGivesZerosAndEightEmptyTeams) {
  for (const char* answer : {"null", R"({"champion_data": {"point": "12"}})"}) {
    const InfoArenaLogin info(*Json::parse(answer));
    EXPECT_EQ(sizes(info), std::vector<size_t>(8, 0)) << answer;
    EXPECT_TRUE(info.pkList.isNull()) << answer;
    EXPECT_FALSE(info.userArena.canAward) << answer;
    EXPECT_EQ(info.userArena.is_free, 0) << answer;
    EXPECT_EQ(info.userArena.get_award_time, 0) << answer;
    EXPECT_EQ(info.userArena.fresh_lefttime, 0) << answer;
  }
  // A number sent as text is read as a number.
  EXPECT_EQ(InfoArenaLogin(*Json::parse(R"({"champion_data": {"point": "12"}})")).userArena.integral, 12);
}

// A flag that was sent counts as set unless it is 0, so the text 2 allows the award as 1 does.
TEST(ArenaLogin, TheAwardCanBeTakenUnlessItsFlagIsZero) {
  EXPECT_FALSE(InfoUserArena(*Json::parse(R"({"yest_award_flag": 0})")).canAward);
  EXPECT_TRUE(InfoUserArena(*Json::parse(R"({"yest_award_flag": 1})")).canAward);
  EXPECT_TRUE(InfoUserArena(*Json::parse(R"({"yest_award_flag": "2"})")).canAward);
  // Opponents that are not a list are none.
  EXPECT_TRUE(InfoArenaLogin(*Json::parse(R"({"opponents": 3})")).pkList.isNull());
}

// Pages count from 0 and teams from 1: team 8 opens page 7, and 0 or 9 falls back to page 0.
TEST(ArenaRanking, ATeamOutsideOneToEightOpensTheFirstPage) {
  EXPECT_EQ(ArenaRank::startPage(1), 0);
  EXPECT_EQ(ArenaRank::startPage(8), 7);
  EXPECT_EQ(ArenaRank::startPage(0), 0);
  EXPECT_EQ(ArenaRank::startPage(9), 0);
}

// The box is (id - 1) % 6 + 1, so 7 starts again at 1 and 12 gives 6, not 0. Ids 6 and 12 share a
// colour for the same reason.
TEST(ArenaAwards, BoxAndColourFollowTheIdInSixes) {
  struct Case {
    int id, box;
    std::string color;
  };
  for (const Case& c : {Case{6, 6, "#5db10a"}, Case{7, 1, "#ffea00"}, Case{2, 2, "#E60000"}, Case{3, 3, "#ff6204"},
                        Case{10, 4, "#9933FF"}, Case{11, 5, "#005a8d"}, Case{12, 6, "#5db10a"}}) {
    EXPECT_EQ(ArenaAwardItem::boxNumber(c.id), c.box) << c.id;
    EXPECT_EQ(ArenaAwardItem::colorOf(c.id), c.color) << c.id;
  }
}

using ArenaShop = SampleWorldTest;

std::vector<int> ids(const InfoShop& shop) {
  std::vector<int> list;
  for (const auto& good : shop.tokenList) list.push_back(good.id);
  return list;
}

// The shelves come as zhuangbei, miji, stone, whatever their order in the answer. With a credit of
// 5000, a need of exactly 5000 is kept and 5001 is left out; a good without a need is kept.
TEST_F(ArenaShop, ShelvesComeInOrderAndGoodsAboveTheCreditAreLeftOut) {
  InfoShop shop;
  shop.setTokenList(*Json::parse(R"({"stone": [{"id": 8102, "item_id": 11003}],
    "miji": [{"id": 8103, "item_id": 39001, "need_credit": 5000}, {"id": 8104, "item_id": 10007, "need_credit": 5001}],
    "zhuangbei": [{"id": 8101, "item_id": 10004, "need_credit": "4999"}], "lingpai": 77})"),
                    5000);
  EXPECT_EQ(ids(shop), (std::vector<int>{8101, 8103, 8102}));
  EXPECT_EQ(shop.numToken, 77);
  // The answer carries neither price nor name, so both are looked up by the good's id and its
  // item_id.
  EXPECT_EQ(shop.tokenList[1].price(), 300);
  ASSERT_TRUE(shop.tokenList[1].matterTb);
  EXPECT_EQ(shop.tokenList[1].matterTb->name(), "Plum Blossom Manual");
}

TEST_F(ArenaShop, AGoodWithoutAPriceRowCostsNothingAndALaterAnswerReplacesTheList) {
  InfoShop shop;
  shop.setTokenList(*Json::parse(R"({"zawu": [{"id": 999, "item_id": 10002}], "lingpai": 5})"), 0);
  // Good 999 has no price row, yet it stays in the list at a price of 0.
  EXPECT_EQ(shop.tokenList.at(0).price(), 0);
  // An empty shelf must clear the goods of the earlier answer, not add to them.
  shop.setTokenList(*Json::parse(R"({"zawu": [], "lingpai": 0})"), 0);
  EXPECT_TRUE(shop.tokenList.empty());
  // A balance of 0 leaves the last one.
  EXPECT_EQ(shop.numToken, 5);
}

}  // namespace
