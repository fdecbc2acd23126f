// A saved state stays playable across the stand-in's versions: what a newer sample adds fills the save, and what play
// removed stays away. A mark of the world in the running stand-in brings it back as it stood.
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

// The running stand-in, for the marks of its world.
using StandinMark = StandinTest;

// The hall as a save made before its heroes carried records: "heroes" missing from the save, and from the seed that
// the save grew from where it kept one. The waiting hero, the tokens won and a chapter award taken (play removed the
// sample's mark of the prologue's award) are the player's own.
struct OldSave {
  Value players, seeds;
};

OldSave oldSave() {
  standin::World before{sourceFolder() + "/sample", "new", {}};
  standin::Player& newcomer = *before.findPlayer("new");
  newcomer.set("hall.waiting", json("[{npc_id: 1010, special_buff_id: 0}]"));
  newcomer.set("hall.tokens", 7);
  newcomer.erase("chapters.taken.99");
  newcomer.erase("hall.heroes");
  Value seeds = before.seeds();
  Value hall = seeds["new"]["hall"];
  hall.erase("heroes");
  Value seed = seeds["new"];
  seed.set("hall", hall);
  seeds.set("new", seed);
  return {before.players(), seeds};
}

TEST(StandinSave, FillsWhatANewerSampleAddsAndKeepsWhatPlayRemoved) {
  const OldSave save = oldSave();
  for (const bool keptSeed : {true, false}) {
    SCOPED_TRACE(keptSeed ? "a save with its seed" : "a save without");
    standin::World world{sourceFolder() + "/sample", "new", save.players, keptSeed ? save.seeds : Value()};
    standin::Player& newcomer = *world.findPlayer("new");
    EXPECT_EQ(newcomer.get("hall.heroes").size(), 16u);
    EXPECT_EQ(newcomer.get("hall.tokens").toInt(), 7);
    EXPECT_EQ(newcomer.get("hall.waiting").size(), 1u);
    EXPECT_FALSE(newcomer.get("chapters.taken").has("99")) << "what play removed comes back";
    // The waiting hero joins the front hill rather than being refused as no such hero.
    const size_t disciples = newcomer.get("disciples").size();
    const Value answer = world.answer("RecruitService.singleFenpai", Value::list({newcomer.id(), 0}), newcomer).value();
    EXPECT_EQ(answer["result"].toInt(), 0) << answer["error_msg"].toString();
    EXPECT_EQ(newcomer.get("disciples").size(), disciples + 1);
  }
}

// A field that the save's seed held and play removed stays away, named or not.
TEST(StandinSave, KeepsANamedFieldThatPlayRemoved) {
  standin::World before{sourceFolder() + "/sample", "new", {}};
  before.findPlayer("new")->erase("hall.tokens");
  standin::World after{sourceFolder() + "/sample", "new", before.players(), before.seeds()};
  EXPECT_FALSE(after.findPlayer("new")->get("hall").has("tokens"));
}

// Flowers go to real players only, whatever a save holds: a name that took flowers before unknown names were refused
// stands in the save's gift log, and is refused all the same, while the sample's givers and the alliance's members
// still take them.
TEST(StandinSave, AStrayNameInASavedGiftLogTakesNoFlowers) {
  standin::World before{sourceFolder() + "/sample", "veteran", {}};
  standin::Player& giver = *before.findPlayer("veteran");
  Value log = Value::list({json("{zm_name: 'Nobody Atall', log_info: {flower_type: 1, bless_value: 9}, ago: 60}")});
  for (const Value& entry : giver.get("flowers.log")) log.push(entry);
  giver.set("flowers.log", log);
  giver.set("flowers.held.1", 5);
  standin::World world{sourceFolder() + "/sample", "veteran", before.players(), before.seeds()};
  standin::Player& veteran = *world.findPlayer("veteran");
  struct Case {
    const char* name;
    bool taken;
  };
  for (const Case& each : {Case{"Nobody Atall", false}, Case{"Xue Skyblade", true}, Case{"Monk Ironbell", true}}) {
    const int held = veteran.get("flowers.held.1").toInt();
    const Value answer =
        world.answer("FlowerService.giveFlower", Value::list({veteran.id(), each.name, 1, 1, "", 0}), veteran).value();
    EXPECT_EQ(answer["result"].toInt() == 0, each.taken) << each.name << ": " << answer["error_msg"].toString();
    EXPECT_EQ(veteran.get("flowers.held.1").toInt(), held - (each.taken ? 1 : 0)) << each.name;
  }
}

// A mark of the world stands for it as it was: a change makes the world another, and putting the mark back undoes
// the change for every player, so that the mark stands for the world again.
TEST_F(StandinMark, PutsBackEveryPlayerAsHeStoodAtTheMark) {
  const standin::Standin::Mark before = server.mark();
  EXPECT_EQ(server.mark(), before) << "an unchanged world is the same world";
  server.mergeState(json("{teamInstance: {team: {id: 4}}, user_info: {silver: 1}}"));
  EXPECT_NE(server.mark(), before);
  server.putBack(before);
  EXPECT_EQ(server.mark(), before);
  EXPECT_EQ(server.currentPlayer().get("user_info.silver"), before.players.at("veteran").get("user_info.silver"));
  EXPECT_EQ(server.currentPlayer().get("teamInstance.team"), before.players.at("veteran").get("teamInstance.team"));
}

}  // namespace
