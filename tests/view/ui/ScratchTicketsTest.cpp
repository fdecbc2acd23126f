/*
 * Checks how scratch tickets compare digits, when scratching is open, and how the history words a
 * player's number. The ticket rules are static functions fed with plain strings and seconds, so
 * they need no fixture; the history test runs on the sample world.
 */
#include <gtest/gtest.h>

#include "support/SampleWorldTest.h"
#include "view/ui/scratchAndWinTickets/ScratchAndWinTickets.h"
#include "view/ui/scratchAndWinTickets/ScratchAndWinTickets_History_Panel.h"

namespace {

// Turns the marked digits into one string: a marked digit stands as itself, an unmarked one as a
// dot, so the result also shows which of two equal digits was marked.
std::string marks(const std::string& player, const std::string& winning) {
  std::string shown;
  for (const auto& [digit, marked] : ScratchAndWinTickets::checkNum(player, winning)) shown += marked ? digit : '.';
  return shown;
}

// A winning digit is used up by one match and its place does not matter: 1123 against 1456 marks
// only the first 1, while 3075 against 5703 marks all four. A winning number of zeros marks
// nothing, even for a player who holds zeros.
TEST(ScratchTickets, ADigitIsMarkedAsOftenAsBothNumbersHoldIt) {
  struct Case {
    const char *player, *winning, *shown;
  };
  for (const Case& c : {Case{"1123", "1456", "1..."}, Case{"1123", "1156", "11.."}, Case{"1123", "", "...."},
                        Case{"1123", "0", "...."}, Case{"0012", "0000", "...."}, Case{"3075", "5703", "3075"}})
    EXPECT_EQ(marks(c.player, c.winning), c.shown) << c.player << " " << c.winning;
  EXPECT_EQ(ScratchAndWinTickets::commaDigits("5819"), "5,8,1,9");
  EXPECT_EQ(ScratchAndWinTickets::commaDigits("7"), "7");
}

// The moment of the server's day is the draw's time less the seconds until it.
TEST(ScratchTickets, TicketsAreScratchedOnlyInTheSchedulesHours) {
  struct Case {
    const char* schedule;
    double secondsToDraw;
    bool open;
  };
  constexpr double kHour = 3600;
  // The first two times bound the open hours, the start included and the end not, and the third is
  // the draw. At 21:00 less 23 hours the moment falls below midnight and wraps to 22:00. A
  // schedule whose times cannot be read leaves scratching open.
  for (const Case& c : {Case{"09:00|20:00|21:00|23:59", 12 * kHour + 29 * 60, false},  // 08:31
                        Case{"09:00|20:00|21:00|23:59", 12 * kHour, true},             // 09:00
                        Case{"09:00|20:00|21:00|23:59", kHour, false},                 // 20:00
                        Case{"09:00|20:00|21:00|23:59", kHour + 1, true},              // 19:59:59
                        Case{"09:00|20:00|21:00|23:59", 23 * kHour, false},            // 22:00, tomorrow's draw
                        Case{"22:00|02:00|03:00|04:00", 2 * kHour, true},              // 01:00, past midnight
                        Case{"22:00|02:00|03:00|04:00", 6 * kHour, false},             // 21:00
                        Case{"", 5 * kHour, true}, Case{"soon|later|21:00", 5 * kHour, true}})
    EXPECT_EQ(ScratchAndWinTickets::scratchesNow(c.schedule, c.secondsToDraw), c.open)
        << c.schedule << " " << c.secondsToDraw;
}

class ScratchHistory : public SampleWorldTest {};

// The comparison is with the whole text, so 00 is an ordinary number whose digits find no match in
// 1956. In 19 both digits match, and they are coloured one by one.
TEST_F(ScratchHistory, OnlyTheSingleZeroMeansThePlayerStayedOut) {
  EXPECT_NE(ScratchAndWinTickets_History_Panel::playerNumber("0", "1234").find("#868686"), std::string::npos);
  EXPECT_EQ(ScratchAndWinTickets_History_Panel::playerNumber("00", "1956"), "00");
  EXPECT_EQ(ScratchAndWinTickets_History_Panel::playerNumber("19", "1956"),
            "<font color='#B90000'>1</font><font color='#B90000'>9</font>");
}

}  // namespace
