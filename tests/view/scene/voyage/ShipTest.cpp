/*
 * Checks the ship upgrade screen: the text of the ticket addition, the course of that addition
 * from confirmation to redraw, and the choice between the upgrade view and the top-level view. The
 * journeys script the taps and server answers, while the tests read the view, its control and the
 * shared counters directly.
 */
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "view/scene/voyage/boats/BoatData.h"
#include "view/scene/voyage/boats/BoatMaxLevelPanel.h"
#include "view/scene/voyage/boats/BoatUpdatePanel.h"
#include "view/scene/voyage/boats/BotControlPanel.h"
#include "view/scene/voyage/boats/NormalContinueAlert.h"
#include "view/scene/voyage/boats/VoyageBoatUI.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"

namespace {

TEST(VoyageShip, TheTicketAdditionDescribesNothingWithoutTickets) {
  drive::Journey journey;
  journey.run("start until=toolkit");
  // With no tickets, or fewer than none, neither argument shows in the text, so two different
  // additions read the same.
  EXPECT_EQ(NormalContinueAlert::description(0, 50), NormalContinueAlert::description(-3, 80));
  EXPECT_NE(NormalContinueAlert::description(1200, 50).find(">1200<"), std::string::npos);
  EXPECT_NE(NormalContinueAlert::description(1200, 50).find(">50<"), std::string::npos);
}

// The addition has no control of its own; its action spends every ticket and the panel redraws from the event.
TEST(VoyageShip, ATicketAdditionSpendsEveryTicketAndThePanelRedrawsFromItsEvent) {
  drive::Journey journey;
  journey.run("start\nopen voyage\nwait 3s\nopen voyage_boat\nwait 3s");
  const auto view = VoyageBoatUI::getInstance().view().as<BoatUpdatePanel>();
  ASSERT_TRUE(view);
  const auto& control = view->control();
  ASSERT_EQ(control->data()->now_ship_exp, 1500);
  // This only raises the confirmation. The request goes out after the OK tap, and the answer
  // brings the experience from 1500 to 1550 and the tickets to 0.
  control->ticketAdd();
  journey.run(
      "wait 2s\nsee image:alert/title_normal\nsee text:37056\ntap image:btn_ok\n"
      "sent ShippingService.addShipExp [$uid, 0]\nwait 1s\nsee \"1550/1600\"\nsee-no image:alert/title_normal");
  EXPECT_EQ(VoyageDataManager::getInstance().tickets, 0);
  EXPECT_EQ(control->data()->now_ship_exp, 1550);
}

TEST(VoyageShip, ALevelWithoutANextRowOpensTheTopLevelViewAlone) {
  drive::Journey journey;
  journey.run(R"(start
      open voyage
      wait 3s
      answer ShippingService.showShipLevelUp {"result": 0, "content": {"result": {"now_ship_lv": 10, "next_ship_lv": 11, "is_top": 0}}, "error_msg": ""}
      open voyage_boat
      wait 3s
      see image:tips_maxLevel
      see "Emperor's Barque"
      see-no image:btn_gold)");
  EXPECT_TRUE(VoyageBoatUI::getInstance().view().as<BoatMaxLevelPanel>());
}

}  // namespace
