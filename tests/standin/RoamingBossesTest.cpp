// The story opens the roaming bosses: each stands at a stage, and a player meets him once he has won it.
#include <algorithm>

#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

// Each test gets a fresh fixture, so the story place, stage and gold that one test sets or spends
// never reach the next.
class RoamingBosses : public testing::Test {
 protected:
  // Returns the whole answer, since the tests read its result code as well as its content. A stage
  // of 0 is left out, and the request then carries the player's id alone.
  Value ask(const std::string& name, standin::Player& who, int stage = 0) {
    Value args = Value::list({who.id()});
    if (stage != 0) args.push(stage);
    return world.answer(name, args, who).value();
  }
  std::vector<int> bosses(standin::Player& who) {
    std::vector<int> stages;
    for (const Value& row : ask("GuanqiaService.getGuanqia", who)["content"]["guanqia"]) {
      stages.push_back(row["npc_task_id"].toInt());
    }
    // Sorted, so that a comparison rests on which stages are listed and not on the order of the
    // rows.
    std::sort(stages.begin(), stages.end());
    return stages;
  }

  standin::World world{sourceFolder() + "/sample", "new", {}};
  // Refers into the world above, which must stay declared first because members are initialised in
  // that order.
  standin::Player& newcomer = *world.findPlayer("new");
};

TEST_F(RoamingBosses, OpenAsTheStoryWinsTheirStages) {
  EXPECT_EQ(ask("GuanqiaService.getGuanqia", newcomer)["result"].toInt(), 145) << "in the prologue";
  const struct {
    const char* place;
    int passed;
    std::vector<int> met;
  } cases[] = {
      {"{story_id: 1000860, chapter_id: 1}", 101, {}},
      {"{story_id: 1000860, chapter_id: 1}", 102, {102}},
      {"{story_id: 1010210, chapter_id: 2}", 103, {102, 103}},
      {"{story_id: 1010210, chapter_id: 2}", 204, {102, 103, 203, 204}},
      {"{story_id: 1032010, chapter_id: 12}", 11003, {102, 103, 203, 204}},
  };
  // The place and the last stage won are written straight into the player's state, without a
  // fight. At chapter 2, stage 103 gives two bosses and 204 gives four; 11003 in chapter 12 adds
  // none.
  for (const auto& each : cases) {
    newcomer.set("login.story_status", json(each.place));
    newcomer.set("story.passed", each.passed);
    // With no boss met, the request is refused with 145 instead of answering an empty list.
    if (each.met.empty()) {
      EXPECT_EQ(ask("GuanqiaService.getGuanqia", newcomer)["result"].toInt(), 145) << each.passed;
    } else {
      EXPECT_EQ(bosses(newcomer), each.met) << each.passed;
    }
  }
}

// A boss met keeps what play changed in his row, and his card award is the sample's; a boss who stands nowhere is
// refused rather than fought for gold.
TEST_F(RoamingBosses, KeepWhatPlayChanged) {
  newcomer.set("login.story_status", json("{story_id: 1032010, chapter_id: 12}"));
  newcomer.set("user_info.physical", 100);
  const double gold = newcomer.get("user_info.gold").toNumber();
  ASSERT_EQ(ask("GuanqiaService.play", newcomer, 103)["result"].toInt(), 0);
  EXPECT_EQ(newcomer.get("user_info.gold").toNumber(), gold) << "the first fight is one of the day's";
  const Value picked = ask("GuanqiaService.getOtherAward", newcomer, 103)["content"]["award"];
  EXPECT_EQ(picked.size(), 1u);
  // The rows are asked for anew, after the fight and the pick.
  for (const Value& row : ask("GuanqiaService.getGuanqia", newcomer)["content"]["guanqia"]) {
    if (row["npc_task_id"].toInt() != 103) continue;
    EXPECT_EQ(row["pk_rest_times"].toInt(), 2);
    EXPECT_EQ(row["is_received"].toInt(), 0);
    EXPECT_EQ(row["award_drop"].size(), 4u);
  }
  // No boss stands at stage 999; gold is compared with the sum held before the first fight.
  EXPECT_EQ(ask("GuanqiaService.play", newcomer, 999)["result"].toInt(), 1);
  EXPECT_EQ(newcomer.get("user_info.gold").toNumber(), gold);
  EXPECT_EQ(bosses(*world.findPlayer("veteran")), (std::vector<int>{102, 103, 203, 204}));
}

}  // namespace
