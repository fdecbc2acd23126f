// The wheel's ticket shop hands over the goods that its tickets pay for.
#include "support/StandinTest.h"

namespace {

using WheelShops = SampleVeteranTest;

TEST_F(WheelShops, TheTicketShopGivesTheGoodsItsTicketsPayFor) {
  const int tickets = veteran.get("luckywheel.jf_tickets").toInt();
  const int incense = held(33504);
  ask("GoodsService.buyrouletteGoods", Value::list({33603, 2}));
  EXPECT_EQ(veteran.get("luckywheel.jf_tickets").toInt(), tickets - 6);
  EXPECT_EQ(held(33504), incense + 2);
}

}  // namespace
