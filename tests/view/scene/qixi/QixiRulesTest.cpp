/*
 * Checks the festival's records and motion without opening its panel. The record tests build an
 * InfoQixiPanel from JSON and ask it for draws and rewards. The wheel tests compare two
 * ScrollRoleManager objects as mirror images, and the ring test adds up the light's waits. Angles
 * and waits are computed from the arguments alone, so the tests need no clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "model/tb/item/MatterTb.h"
#include "support/SampleWorldTest.h"
#include "view/scene/qixi/InfoQixiPanel.h"
#include "view/scene/qixi/QixiChoujiangPanel.h"
#include "view/scene/qixi/ScrollRoleManager.h"

namespace {

// Builds one event as the server would send it; each side takes cards held before cards needed,
// and the magpies come last.
Value pair(int type, int leftHeld, int leftNeeded, int rightHeld, int rightNeeded, int magpies) {
  return Value::object(
      {{"type", type},
       {"need_magpie", magpies},
       {"left", Value::object({{"sys_matter_id", 56001}, {"need_card", leftNeeded}, {"card_num", leftHeld}})},
       {"right", Value::object({{"sys_matter_id", 56002}, {"need_card", rightNeeded}, {"card_num", rightHeld}})}});
}

class QixiRecords : public SampleWorldTest {};

// Draws are the least of three whole quotients: both card sides and the magpies. Pair 1 gives 5/3
// = 1, 20/4 = 5 and 7/2 = 3, so 1. A need of zero, on a card side or for magpies, makes the answer
// 0 and must not divide.
TEST_F(QixiRecords, DrawsAreTheSmallestQuotientAndANeedOfNothingPaysForNone) {
  const InfoQixiPanel info(
      Value::object({{"open", 1},
                     {"magpie_num", 7},
                     {"events", Value::list({pair(1, 5, 3, 20, 4, 2), pair(2, 5, 0, 20, 4, 2), pair(3, 9, 1, 9, 1, 0),
                                             pair(4, 40, 2, 40, 2, 3), pair(5, 1, 2, 1, 1, 1)})}}));
  EXPECT_EQ(info.getChoujiangNum(1), 1);
  EXPECT_EQ(info.getChoujiangNum(2), 0);
  EXPECT_EQ(info.getChoujiangNum(3), 0);
  EXPECT_EQ(info.getChoujiangNum(4), 2);
  EXPECT_EQ(info.getChoujiangNum(5), 0);
  EXPECT_EQ(info.getChoujiangNum(9), 0) << "no such pair";
  EXPECT_EQ(info.getMiddleGroupType(), 3);
  EXPECT_EQ(info.getGroup(1)->left.matterTb->name(), "Herdsman's Card");

  // Two draws of pair 4 take 2 x 2 cards from 40 and 2 x 3 magpies from 7. The one magpie left is
  // short of the three needed, so no draw remains despite 36 cards.
  InfoQixiPanel spent = info;
  spent.spend(4, 2);
  EXPECT_EQ(spent.getGroup(4)->left.card_num, 36);
  EXPECT_EQ(spent.magpie_num, 1);
  EXPECT_EQ(spent.getChoujiangNum(4), 0);
}

// Entry 21 shows only its first reward and entry 22, having none, takes no cell. The ring
// therefore has two items while awards still returns all three entries.
TEST_F(QixiRecords, TheRingShowsEachEntrysFirstRewardAndAMissingPairHasNone) {
  const InfoQixiPanel info(json(R"({"open": 1, "events": [], "reward_list": {"2": [
      {"id": 21, "reward": [{"type": "user", "id": 1, "num": 100}, {"type": "user", "id": 99, "num": 5}]},
      {"id": 22, "reward": []},
      {"id": 23, "reward": [{"type": "matter", "id": 56100, "num": 2}]}]}})"));
  const DropList all = info.getAllAward(2);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], DropRecord("user", 1, 100));
  EXPECT_EQ(all[1], DropRecord("matter", 56100, 2));
  EXPECT_EQ(info.awards(2).size(), 3u);
  EXPECT_TRUE(info.getAllAward(7).empty());
  EXPECT_TRUE(info.getMayAward(2).empty());
}

// The offsets include turns far past the band both ways, to prove that wrapping keeps every
// portrait inside it. The right wheel gets the negated offset, after which each slot must have the
// opposite x and the same y.
TEST(QixiWheels, PortraitsStayAQuarterApartWithinTheBandAndTheRightWheelMirrorsTheLeft) {
  const ScrollRoleManager left(1), right(2);
  for (double offset : {0.0, 0.3, -0.7, 1.3, 17.8, -42.05}) {
    std::vector<double> lefts, rights;
    for (int i = 0; i < 5; ++i) {
      const double a = left.cutAngle(offset, left.slotAngles()[i]);
      const double b = right.cutAngle(-offset, right.slotAngles()[i]);
      EXPECT_LE(std::abs(left.relative(a)), ScrollRoleManager::kHalfBand + 1e-9) << offset;
      const Point p = left.getPointFromAngle(a), q = right.getPointFromAngle(b);
      EXPECT_NEAR(p.x, -q.x, 1e-6) << offset << " slot " << i;
      EXPECT_NEAR(p.y, q.y, 1e-6) << offset << " slot " << i;
      lefts.push_back(left.relative(a));
    }
    int near = 0;
    for (double r : lefts) near += std::abs(r) <= ScrollRoleManager::kNear + 1e-9;
    EXPECT_GE(near, 1) << offset;
    for (int i = 0; i < 5; ++i)
      for (int j = i + 1; j < 5; ++j) {
        // The small amount added first keeps a gap that rounding left just under a whole slot
        // space from giving a remainder of nearly one space instead of nearly zero.
        const double gap = std::fmod(std::abs(lefts[i] - lefts[j]) + 1e-9, ScrollRoleManager::kSlotSpace);
        EXPECT_NEAR(gap, 0, 1e-6) << offset;
      }
  }
  // Leaving below the band, a portrait comes back in at its top.
  EXPECT_NEAR(left.relative(left.cutAngle(-0.2, -0.5)), -0.7 + ScrollRoleManager::kBand, 1e-9);
  // The near space is the signed turn that brings the closest portrait back to the middle: 0.1
  // past it asks for -0.1.
  EXPECT_NEAR(left.getNearSpace(left.cutAngle(0.1, 0)), -0.1, 1e-9);
  EXPECT_TRUE(left.isNear(0.125));
  EXPECT_FALSE(left.isNear(0.13));
}

// Stage y grows downward, so the drag to y 40 is a downward one. Slot 2 is the wheel's middle, and
// slots 1 and 0 follow below it.
TEST(QixiWheels, DraggingDownTurnsTheLeftWheelForwardAndTheRightBack) {
  const ScrollRoleManager left(1), right(2);
  EXPECT_GT(left.getAddAngle({0, 0}, {0, 40}), 0);
  EXPECT_LT(right.getAddAngle({0, 0}, {0, 40}), 0);
  EXPECT_NEAR(left.getPointFromAngle(left.slotAngles()[2]).x, 0, 1e-9);
  EXPECT_NEAR(left.getPointFromAngle(left.slotAngles()[1]).y, 115.04, 0.01) << "index 0 is the lowest slot";
  EXPECT_NEAR(left.getPointFromAngle(left.slotAngles()[0]).x, -56.92, 0.01);
}

// A target is two rounds of cells plus the index: 2 x 12 + 3 = 27. Waits climb by 5 ms from 40 to
// 150, 23 waits totalling 2185, then stay at 150. Cell 0 needs 24 waits, so 2185 + 150 = 2335;
// cell 11 needs 35, so 2185 + 12 x 150 = 3985.
TEST(QixiRing, TheLightGoesTwiceRoundThenOnToTheDrawnCellSlowingTo150Ms) {
  using qixi::LightRun;
  EXPECT_EQ(LightRun::target(3), 27);
  const auto toFirst = LightRun::waits(LightRun::target(0));
  EXPECT_EQ(std::accumulate(toFirst.begin(), toFirst.end(), 0), 2335);
  const auto toLast = LightRun::waits(LightRun::target(11));
  EXPECT_EQ(std::accumulate(toLast.begin(), toLast.end(), 0), 3985);
  EXPECT_EQ(toLast.front(), 40);
  EXPECT_EQ(toLast[1], 45);
  EXPECT_EQ(toLast.back(), 150);
  EXPECT_EQ(LightRun::target(2, 5), 12) << "a ring of five goes twice round its own cells";
}

}  // namespace
