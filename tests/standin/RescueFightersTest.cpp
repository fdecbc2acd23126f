// The rescue's own fighters are the player's disciples, at the level, grade, stars and power that his disciple screens
// show.
#include <array>

#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "standin/Power.h"
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

class RescueFighters : public testing::Test {
 protected:
  Value ask(const std::string& name, const Value& args = Value::list()) {
    Value all = Value::list({veteran.id()});
    for (const Value& arg : args) all.push(arg);
    const std::optional<Value> answer = world.answer(name, all, veteran);
    EXPECT_TRUE(answer && (*answer)["result"].toInt() == 0) << name << (answer ? Json::stringify(*answer) : "");
    return answer ? (*answer)["content"] : Value();
  }

  // The player's disciple of that name and hero, from the front hill or, with the roster's blank stats, the back.
  Value disciple(const Value& fighter) {
    for (const char* hill : {"disciples", "backHill"}) {
      for (const Value& own : veteran.get(hill)) {
        if (own["user_npc_name"].toString() != fighter["user_npc_name"].toString() ||
            own["system_npc_id"].toInt() != fighter["system_npc_id"].toInt())
          continue;
        return std::string_view(hill) == "disciples" ? own : standin::merged(veteran.get("roster.blank"), own);
      }
    }
    return {};
  }

  void expectOwn(const Value& fighter) {
    SCOPED_TRACE(fighter["user_npc_name"].toString());
    const Value own = disciple(fighter);
    ASSERT_TRUE(own.isObject()) << "no disciple of the player's";
    for (const char* figure : {"level", "colors", "rate"})
      EXPECT_EQ(fighter[figure].toInt(), own[figure].toInt()) << figure;
    EXPECT_EQ(fighter["power"].toNumber(), standin::power::of(own));
  }

  standin::World world{sourceFolder() + "/sample", "veteran", {}};
  standin::Player& veteran = *world.findPlayer("veteran");
};

// The war line-up's own fighters, the battle panel's, and the disciples free to put on.
TEST_F(RescueFighters, AreThePlayersDisciplesAtTheirOwnFigures) {
  int own = 0;
  for (const Value& fighter : ask("GirlService.setFightInfo")["npc_info"]) {
    if (fighter["owner_id"].toInt() != veteran.id()) continue;
    ++own;
    expectOwn(fighter);
  }
  for (const Value& fighter : ask("GirlService.setDiziInit")["user_npc_info"]) {
    ++own;
    expectOwn(fighter);
  }
  EXPECT_GE(own, 4);
  const Value chapter = ask("GirlService.initPk");
  for (const Value& fighter : ask("GirlService.showChapterInfo", Value::list({chapter["cur_chapter"]}))["att_info"]) {
    if (fighter["owner_id"].toInt() != veteran.id()) continue;
    expectOwn(fighter);
    EXPECT_EQ(fighter["zm_name"].toString(), veteran.get("user_info.zm_name").toString()) << "his own sect leader";
  }
}

// A stage's fight is a duel of the fighter chosen on the battle panel against the stage's defender, each at the level
// and power that the panel showed.
TEST_F(RescueFighters, AStagesFightIsThePanelsTwoFighters) {
  const int chapter = ask("GirlService.initPk")["cur_chapter"].toInt();
  const Value panel = ask("GirlService.showChapterInfo", Value::list({chapter}));
  ASSERT_FALSE(panel["att_info"].empty());
  const Value chosen = panel["att_info"][0];
  const int report = ask("GirlService.doPk", Value::list({chosen["pos_id"]}))["pk_id"].toInt();
  const Value fight = world.answer("BattleReportService.getReport", Value::list({report}), veteran).value()["content"];
  std::array<int, 2> sides{};
  for (const Value& fighter : fight["load_data"]["npc_info"]) {
    const int side = fighter["order"].toInt();
    ++sides.at(side);
    const Value& shown = side == 0 ? chosen : panel["def_info"];
    SCOPED_TRACE(shown["user_npc_name"].toString());
    EXPECT_EQ(fighter["name"].toString(), shown["user_npc_name"].toString());
    EXPECT_EQ(fighter["level"].toInt(), shown["level"].toInt());
    EXPECT_EQ(standin::power::of(fighter), shown["power"].toNumber());
  }
  EXPECT_EQ(sides, (std::array{1, 1}));
}

}  // namespace
