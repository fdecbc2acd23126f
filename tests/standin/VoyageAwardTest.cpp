// A voyage's award is given as the ship arrives, once, and not as it leaves.
#include "platform/base/Loop.h"
#include "support/StandinTest.h"

namespace {

using VoyageAward = SampleVeteranTest;

TEST_F(VoyageAward, IsGivenAsTheShipArrivesOnce) {
  const double silver = veteran.get("user_info.silver").toNumber();
  const Value departure = ask("ShippingService.startSeaway", Value::list({2}))["content"]["result"];
  const double award = departure["drop"][0]["num"].toNumber();
  ASSERT_GT(award, 0);
  const double paid = silver - veteran.get("user_info.silver").toNumber();
  EXPECT_GT(paid, 0) << "the departure pays its price alone";
  // At sea the award is shown, not held.
  ask("ShippingService.showShipping", Value::list());
  EXPECT_EQ(veteran.get("user_info.silver").toNumber(), silver - paid);
  // In port, once, however often the state is asked.
  Loop::advance(std::chrono::seconds(departure["left_time"].toInt()));
  ask("ShippingService.showShipping", Value::list());
  ask("ShippingService.showShipping", Value::list());
  EXPECT_EQ(veteran.get("user_info.silver").toNumber(), silver - paid + award);
}

}  // namespace
