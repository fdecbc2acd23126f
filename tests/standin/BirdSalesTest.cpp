// The bird store pays a bird's price times the rate that it shows for the experience held before the sale.
#include "platform/data/Strings.h"
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

TEST(BirdSales, PayThePriceAtTheRateShownBeforeTheSale) {
  const struct {
    int exp;
    int kind, number;
    int gold;  // The sample's ladder: 100 at 1.1, 300 at 1.2, 600 at 1.5, 1000 at 2.0.
  } cases[] = {
      {0, 1, 1, 10},   {99, 2, 1, 20},   {100, 1, 1, 11},   {120, 1, 3, 33},  {299, 3, 1, 44},
      {300, 1, 1, 12}, {650, 4, 1, 120}, {1000, 5, 2, 640}, {5000, 1, 1, 20},
  };
  for (const auto& sale : cases) {
    SCOPED_TRACE(concat(sale.exp, " exp, kind ", sale.kind));
    standin::World world{sourceFolder() + "/sample", "veteran", {}};
    standin::Player& veteran = *world.findPlayer("veteran");
    veteran.set("archery.exp", sale.exp);
    veteran.set(concat("archery.birds.", sale.kind), sale.number);
    const double gold = veteran.get("user_info.gold").toNumber();
    const Value content =
        world.answer("ShediaoService.sell", Value::list({veteran.id(), sale.kind, sale.number}), veteran)
            .value()["content"];
    EXPECT_EQ(content["gold_add"].toInt(), sale.gold);
    EXPECT_EQ(veteran.get("user_info.gold").toNumber() - gold, sale.gold);
    EXPECT_EQ(veteran.get(concat("archery.birds.", sale.kind)).toInt(), 0);
  }
}

}  // namespace
