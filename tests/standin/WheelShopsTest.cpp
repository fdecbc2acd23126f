// The wheel's ticket shop hands over the goods that its tickets pay for.
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

class WheelShops : public testing::Test {
 protected:
  Value ask(const std::string& name, Value args) {
    Value call = Value::list({veteran.id()});
    for (const Value& arg : args) call.push(arg);
    return world.answer(name, call, veteran).value();
  }
  int held(int itemId) {
    const std::string stack = veteran.find("items", "sys_matter_id", itemId);
    return stack.empty() ? 0 : veteran.get(stack + ".own_num").toInt();
  }

  standin::World world{sourceFolder() + "/sample", "veteran", {}};
  standin::Player& veteran = *world.findPlayer("veteran");
};

TEST_F(WheelShops, TheTicketShopGivesTheGoodsItsTicketsPayFor) {
  const int tickets = veteran.get("luckywheel.jf_tickets").toInt();
  const int incense = held(33504);
  ask("GoodsService.buyrouletteGoods", Value::list({33603, 2}));
  EXPECT_EQ(veteran.get("luckywheel.jf_tickets").toInt(), tickets - 6);
  EXPECT_EQ(held(33504), incense + 2);
}

}  // namespace
