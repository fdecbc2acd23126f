// A friend's visit at the inn: the box holds his present, which the player keeps, and two gifts of which the player
// sends one back, which are not his to keep.
#include "platform/data/Strings.h"
#include "standin/Drops.h"
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

constexpr int kFriend = 17;  // The veteran's visiting friend.

TEST(InnVisit, TheBoxGivesThePresentAndNotTheGiftsToSendBack) {
  standin::World world{sourceFolder() + "/sample", "veteran", {}};
  standin::Player& veteran = *world.findPlayer("veteran");
  const auto before = standin::drops::holdings(veteran);
  const Value visit = world.answer("InnService.friend", Value::list({veteran.id(), kFriend}), veteran).value();
  ASSERT_EQ(visit["result"].toInt(), 0);
  const auto after = standin::drops::holdings(veteran);
  const auto moved = [&](const std::string& key) {
    const auto was = before.find(key), is = after.find(key);
    return (is == after.end() ? 0 : is->second) - (was == before.end() ? 0 : was->second);
  };
  const Value content = visit["content"];
  EXPECT_EQ(moved(concat("item:", content["present_id"]["id"].toString())), content["present_id"]["num"].toNumber());
  for (const char* gift : {"return_in_1", "return_in_2"})
    EXPECT_EQ(moved(concat("item:", content[gift]["id"].toString())), 0) << gift;
}

}  // namespace
