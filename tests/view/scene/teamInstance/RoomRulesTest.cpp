/*
 * Checks the rules of a team's room as plain functions, without a screen: who sits where and is
 * ready, which row a dragged one lands on, and how the invitation is worded. Most cases read the
 * same room record, in which two of the four seats are taken.
 */
#include <gtest/gtest.h>

#include "model/tb/activity/TeamInstanceTb.h"
#include "platform/data/Json.h"
#include "view/scene/teamInstance/RoomRules.h"

namespace {

namespace RoomRules = teamInstance::RoomRules;

Value json(std::string_view text) { return *Json::parse(text); }

constexpr char kRoom[] = R"({"info": {"id": 501, "uid": 7, "h_p": "1", "member": {
    "1": {"uid": 7, "name": "Pale {zd|1|2|0|3} Crane", "level": 96, "ready": 0},
    "2": "", "3": {"uid": 9, "name": "Su Qing", "level": 80, "ready": 1}, "4": null}}})";

TEST(RoomRulesTest, FreeSeatsAreEmptyValuesAndReadinessReadsTheOwnSeat) {
  const Value room = json(kRoom);
  // Seats 2 and 4 hold an empty text and a null, and both count as free.
  EXPECT_EQ(RoomRules::seatCount(room["info"]), 2);
  EXPECT_TRUE(RoomRules::memberAt(room["info"], 2).isNull());
  EXPECT_TRUE(RoomRules::ownReady(room, 9));
  EXPECT_FALSE(RoomRules::ownReady(room, 7));
  // A player without a seat is simply not ready, and so is anyone in a null room.
  EXPECT_FALSE(RoomRules::ownReady(room, 8));
  EXPECT_FALSE(RoomRules::ownReady(Value(), 9));
  EXPECT_EQ(RoomRules::ownSeat(room, 9), 2);
}

TEST(RoomRulesTest, AnAnswerWithATeamIdTakesItsReadinessFromTheTeamInfo) {
  Value room = json(kRoom);
  room.set("team_id", 501);
  // The team info contradicts the room: there 9 was ready and 7 was not. Its word counts, and "1"
  // as text means ready too.
  room.set("team_info", json(R"({"member": {"1": {"uid": 9, "ready": 0}, "2": {"uid": 7, "ready": "1"}}})"));
  EXPECT_FALSE(RoomRules::ownReady(room, 9));
  EXPECT_TRUE(RoomRules::ownReady(room, 7));
  EXPECT_EQ(RoomRules::ownSeat(room, 7), 1);
}

TEST(RoomRulesTest, ADropLandsOnTheFirstOtherRowWhoseExtentHoldsItBothEndsIncluded) {
  const std::vector<double> tops{0, 90, 180, 270};
  struct Case {
    int dragged;
    double y;
    int target;
  };
  // Rows are 80 tall and start 90 apart, so row 1 holds 90 to 170 and 175 falls in the gap. At 40,
  // row 0 finds only itself, which gives -1. Row 3 ends at 350, so 351 misses.
  const Case cases[] = {{0, 90, 1},  {0, 170, 1},  {0, 175, -1}, {0, 40, -1}, {1, 40, 0},
                        {2, 350, 3}, {2, 351, -1}, {3, -1, -1},  {3, 0, 0},   {1, 180, 2}};
  for (const Case& test : cases) {
    EXPECT_EQ(RoomRules::dropTarget(tops, 80, test.dragged, test.y), test.target) << test.dragged << " " << test.y;
  }
}

TEST(RoomRulesTest, TheInvitationNamesTheLeaderWithoutMarkupAndEndsInTheJoinLink) {
  const Value room = json(kRoom);
  // The braces and bars are taken out of the name but what stood between them stays, so
  // "{zd|1|2|0|3}" becomes "zd1203".
  EXPECT_EQ(RoomRules::leaderLine(room["info"]), "Pale zd1203 CraneLV.96");
  // The leader, uid 5, has no seat here, so the line is empty.
  EXPECT_EQ(RoomRules::leaderLine(json(R"({"uid": 5, "member": {"1": {"uid": 7, "name": "Su"}}})")), "");
  const TeamInstanceTb instance(json(R"({"id": 1002, "group": 1000, "difficulty": 2})"));
  // The link carries the room's id, 501, and the instance's group, 1000, rather than the
  // instance's own id, 1002.
  EXPECT_EQ(RoomRules::joinLink(10001, room["info"], instance), "{zd|10001|501|1|1000}");
  // Difficulties count from 1 to 3; 4 gives no word even though the text offers a fourth.
  for (const auto& [difficulty, word] :
       std::vector<std::pair<int, std::string>>{{1, "Easy"}, {3, "Hell"}, {0, ""}, {4, ""}}) {
    EXPECT_EQ(RoomRules::difficultyWord("Easy|Hard|Hell|More", difficulty), word) << difficulty;
  }
}

}  // namespace
