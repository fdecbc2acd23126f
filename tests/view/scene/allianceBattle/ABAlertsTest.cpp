#include <gtest/gtest.h>

#include "view/scene/allianceBattle/ABAlerts.h"

// The numbers that fly out of a won fight's message are found where the message shows them, whatever the wording.
TEST(ABAlertAttackAwardMsgTest, FindsTheNumbersInReadingOrderAfterTheName) {
  struct Case {
    const char* message;
    const char* name;
    const char* points;
    const char* contribution;
    std::pair<int, int> places;
  };
  const Case cases[] = {
      {"You defeated Crow at Luoyang: your alliance gains 80 points and you 16 contribution.",
       "Crow",
       "80",
       "16",
       {50, 68}},
      // Digits in the name, and the same number twice: each is taken after what comes before it.
      {"You defeated Crow80 16 at Dali: +80, +80", "Crow80 16", "80", "80", {33, 38}},
      // Counted in 16-bit units, as the text field places its characters.
      {"击败了鸦，同盟得80分，你得16", "鸦", "80", "16", {8, 14}},
      {"A wording without the numbers", "", "80", "16", {-1, -1}},
      {"Points come after: 16 then 80", "", "80", "16", {27, -1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ABAlertAttackAwardMsg::numberPlaces(c.message, c.name, c.points, c.contribution), c.places) << c.message;
  }
}
