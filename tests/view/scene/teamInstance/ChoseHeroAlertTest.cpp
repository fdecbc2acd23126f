/*
 * Opens the window for choosing a disciple on a test screen and taps through it. The ids its
 * callback receives are gathered in a vector, which shows both what was sent and that nothing was
 * sent too often.
 */
#include "platform/data/Json.h"
#include "support/ToolkitTest.h"
#include "view/scene/teamInstance/ChoseHeroAlert.h"

namespace {

using ChoseHeroAlertTest = ToolkitTest;
using teamInstance::ChoseHeroAlert;

// Listed out of order, with positions as text and as numbers. Place 1 is left empty, and place 4
// lies beyond the window's three cards.
constexpr char kSecondAndThird[] = R"([
    {"id": 303, "position": "3", "user_npc_name": "Gao Thunderstep", "system_npc_id": 1018, "icon_id": "1018", "colors": 4, "level": 90,
     "special_buff_id": 0, "dizi_buff": [999999, 201]},
    {"id": 202, "position": 2, "user_npc_name": "Yan Cloudwalker", "system_npc_id": 1017, "icon_id": "1017", "colors": 6, "level": 96},
    {"id": 404, "position": 4, "user_npc_name": "Lady Vermilion", "system_npc_id": 1019, "icon_id": "1019", "colors": 5, "level": 80}])";

TEST_F(ChoseHeroAlertTest, TheLowestPlaceStartsChosenAndAnEmptyCardCannotBeChosen) {
  std::vector<int> chosen;
  make<ChoseHeroAlert>(*Json::parse(kSecondAndThird), [&chosen](int id) { chosen.push_back(id); });
  // The tap on the empty card must leave the choice where it began, on place 2, so confirming
  // sends 202.
  run("wait 1s\nsee \"Yan Cloudwalker\"\nsee \"Gao Thunderstep\"\nsee-no \"Lady Vermilion\"\n"
      "see image:teamInstance/role/none\nshot teams-hero-choice.png\n"
      "tap image:teamInstance/role/none\ntap image:btn_bigSure\nwait 1s");
  EXPECT_EQ(chosen, std::vector<int>{202});
}

TEST_F(ChoseHeroAlertTest, ATapMovesTheChoiceAndClosingSendsNothing) {
  std::vector<int> chosen;
  make<ChoseHeroAlert>(*Json::parse(kSecondAndThird), [&chosen](int id) { chosen.push_back(id); });
  run("wait 1s\ntap \"Gao Thunderstep\"\ntap image:btn_bigSure\nwait 1s");
  EXPECT_EQ(chosen, std::vector<int>{303});
  // Opened a second time and closed without confirming: the count stays at the one id sent before.
  make<ChoseHeroAlert>(*Json::parse(kSecondAndThird), [&chosen](int id) { chosen.push_back(id); });
  run("wait 1s\ntap image:btn_alert_close\nwait 1s\nsee-no image:btn_bigSure");
  EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(ChoseHeroAlertTest, WithoutDisciplesNothingIsChosenAndConfirmStaysOpen) {
  std::vector<int> chosen;
  make<ChoseHeroAlert>(Value::list(), [&chosen](int id) { chosen.push_back(id); });
  // Index 2 is the third empty card. With nobody to choose, confirming neither calls back nor
  // closes the window.
  run("wait 1s\nsee image:teamInstance/role/none[2]\ntap image:btn_bigSure\nwait 1s\nsee image:btn_bigSure");
  EXPECT_TRUE(chosen.empty());
}

}  // namespace
