// A game of the bun shop pays the award of the last chest that its score reached on the bar.
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "support/StandinTest.h"

namespace {

using BunShopAwards = SampleVeteranTest;

TEST_F(BunShopAwards, AGamePaysTheLastChestThatItsScoreReached) {
  veteran.set("baozipu.perDay", 20);
  veteran.set("baozipu.plays", 20);
  const Value steps = ask("BaoziService.getInfo", Value::list())["content"]["physical"];
  ASSERT_EQ(Json::stringify(steps), R"(["10","25","45"])");
  struct Case {
    int score, chest;
  };
  // Past the first chest and short of the second, the first's award; at a step, that step's.
  for (const Case c : {Case{0, 0}, {9, 0}, {10, 1}, {16, 1}, {24, 1}, {25, 2}, {38, 2}, {44, 2}, {45, 3}, {90, 3}}) {
    SCOPED_TRACE(c.score);
    const double silver = veteran.get("user_info.silver").toNumber();
    const Value award = ask("BaoziService.getAward", Value::list({c.score}))["content"]["drop"];
    const Value chest = veteran.get(concat("baozipu.chests.", c.chest));
    EXPECT_EQ(Json::stringify(award), Json::stringify(chest));
    EXPECT_EQ(veteran.get("user_info.silver").toNumber(), silver + chest[0]["num"].toNumber());
  }
  // The chests pay more as they go.
  EXPECT_LT(veteran.get("baozipu.chests.1.0.num").toNumber(), veteran.get("baozipu.chests.2.0.num").toNumber());
}

}  // namespace
