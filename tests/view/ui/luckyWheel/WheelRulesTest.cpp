/*
 * Checks the wheel's arithmetic and the texts and sums built from its prizes. The rules are plain
 * functions: where the pointer stops, what spins cost in tickets and gold, how the amount arrows
 * step, how many cells the bag shows and which picture a bulb gets. The log and bag tests then
 * feed JSON records to PanelInfo and TabPacket.
 */
#include <gtest/gtest.h>

#include "support/SampleWorldTest.h"
#include "view/ui/luckyWheel/PanelInfo.h"
#include "view/ui/luckyWheel/TabPacket.h"
#include "view/ui/luckyWheel/WheelRules.h"

namespace {

using namespace luckyWheel;

TEST(WheelRules, TheSingleSpinStopsOverItsSlotAndTheLongOnesStraightUp) {
  struct Case {
    int spins, slot;
    double target;
  };
  // A slot is 36 degrees wide and the pointer stops at its middle: four turns, 18 degrees and 7 *
  // 36 make 1710. Ten spins end after five whole turns and a hundred after six, whatever the slot.
  for (const Case& c : {Case{1, 7, 1710}, Case{1, 0, 1458}, Case{10, 7, 1800}, Case{100, 3, 2160}}) {
    EXPECT_EQ(pointerTarget(c.spins, c.slot), c.target) << c.spins << " " << c.slot;
    // Turning the target back into a slot must give the one that was asked for.
    if (c.spins == 1) EXPECT_EQ(slotUnderPointer(normalizedRotation(c.target)), c.slot);
  }
  EXPECT_EQ(normalizedRotation(1710), -90);
  EXPECT_EQ(normalizedRotation(1800), 0);
  // -90 is the same as 270, and 270 / 36 = 7.5 falls in slot 7.
  EXPECT_EQ(slotUnderPointer(-90), 7);  // Pointing left, within -180 to 180.
  EXPECT_EQ(slotUnderPointer(0), 0);
  EXPECT_EQ(slotUnderPointer(359.5), 9);
}

TEST(WheelRules, SpinsAndPurchasesCountTicketsAndGold) {
  // 140 gold at 20 each pays for seven spins, so the change is -3 and uses up the three tickets
  // held.
  EXPECT_EQ(3 + ticketChange(10, 140, 20), 0);  // Gold paid for seven of the ten.
  EXPECT_EQ(ticketChange(1, 0, 20), -1);
  EXPECT_EQ(ticketChange(10, 140, 0), 0);  // A price of 0 changes nothing.
  EXPECT_EQ(ticketChange(10, 0, 0), 0);
  // 70 tickets are missing, at 20 gold each.
  EXPECT_EQ(missingTicketsGold(100, 30, 20), 1400);

  const int maximum = affordableTickets(95, 20);
  EXPECT_EQ(maximum, 4);
  int count = 1;
  std::vector<int> up;
  // The step grows with the tick while the arrow is held: 1 + 1 = 2, 2 + 2 = 4, then 4 + 3 is held
  // at the maximum of 4.
  for (int tick = 1; tick <= 3; ++tick) up.push_back(count = stepTickets(count, tick, true, maximum));
  EXPECT_EQ(up, (std::vector{2, 4, 4}));
  std::vector<int> down;
  // Downwards the count goes on from 4: 3, then 1, then 1 - 3 is held at 0.
  for (int tick = 1; tick <= 3; ++tick) down.push_back(count = stepTickets(count, tick, false, maximum));
  EXPECT_EQ(down, (std::vector{3, 1, 0}));
  EXPECT_EQ(affordableTickets(10, 20), 0);
  EXPECT_EQ(stepTickets(1, 1, true, 0), 0);  // Nothing affordable: either arrow gives 0.
  // A price of 0 must not be divided by; it allows no purchase.
  EXPECT_EQ(affordableTickets(10, 0), 0);
}

TEST(WheelRules, TheBagAlwaysHasAFreeCellOnItsLastPage) {
  // A page has 21 cells. Exactly 21 prizes fill the first page, so a second one is added, and 42
  // prizes need a third.
  for (const auto& [prizes, cells] : {std::pair{0, 21}, {20, 21}, {21, 42}, {22, 42}, {42, 63}})
    EXPECT_EQ(bagCells(prizes), cells) << prizes;
}

TEST(WheelRules, BulbsShowTheFirstPictureMostOften) {
  EXPECT_EQ(bulbImage(0), 0);
  EXPECT_EQ(bulbImage(0.577), 0);
  EXPECT_EQ(bulbImage(0.58), 1);
  EXPECT_EQ(bulbImage(0.82), 2);
  EXPECT_EQ(bulbImage(0.9999), 2);
}

class WheelLog : public SampleWorldTest {};

TEST_F(WheelLog, AWinnersNameIsEscapedAndColouredByLevel) {
  const Value other =
      json(R"({"zm_name": "<b>Red</b>", "level": 59, "drop": [{"type": "user", "id": 1, "num": 500}]})");
  const std::string line = PanelInfo::lineOf(other);
  // Level 59 gets this colour, which differs from those of levels 12 and 90 below.
  EXPECT_NE(line.find("#005a8d"), std::string::npos) << line;
  EXPECT_EQ(line.find("<b>"), std::string::npos) << line;
  EXPECT_NE(line.find("500"), std::string::npos);
  EXPECT_EQ(winnerColor(90), "#ff6204");
  EXPECT_EQ(winnerColor(12), "#5db10a");

  // A record without a name is the player's own win and takes the colour that level 90 has.
  const std::string own = PanelInfo::lineOf(json(R"({"drop": [{"type": "matter", "id": 33502, "num": 2}]})"));
  EXPECT_NE(own.find("#ff6204"), std::string::npos);
  EXPECT_NE(own.find("Red Thread Pouch"), std::string::npos);
  // An item that is not in the tables gives no line at all, and neither does an empty drop.
  EXPECT_EQ(PanelInfo::lineOf(json(R"({"drop": [{"type": "matter", "id": 999999, "num": 2}]})")), "");
  EXPECT_EQ(PanelInfo::lineOf(json(R"({"drop": []})")), "");
}

TEST(WheelBag, TakingAllCreditsSilverAndSpiritByRecord) {
  const auto credit = TabPacket::creditOf(json(R"([{"type": 1, "num": 100}, {"type": 1, "num": 200},
                                                   {"type": 2, "num": 50}, {"type": 3, "num": 1}, {"type": 0}])"));
  // Records of type 1 add up to silver, 100 + 200, and type 2 to spirit. The other records add to
  // neither sum.
  EXPECT_EQ(credit.silver, 300);
  EXPECT_EQ(credit.spirit, 50);
  EXPECT_TRUE(credit.items);
  EXPECT_FALSE(TabPacket::creditOf(Value::list()).items);
}

}  // namespace
