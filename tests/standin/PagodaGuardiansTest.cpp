// A pagoda guardian fights as the floor's panel shows him: with his table row's life, stats, power and figure.
#include "model/battle/InfoPKBattleData.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Json.h"
#include "standin/World.h"
#include "support/Paths.h"
#include "support/SampleWorldTest.h"

namespace {

class PagodaGuardians : public testing::Test {
 protected:
  Value ask(const std::string& name, Value args) {
    const std::optional<Value> answer = world.answer(name, std::move(args), veteran);
    EXPECT_TRUE(answer && (*answer)["result"].toInt() == 0) << name << (answer ? Json::stringify(*answer) : "");
    return answer ? (*answer)["content"] : Value();
  }

  SampleWorld tables;
  standin::World world{sourceFolder() + "/sample", "veteran", {}};
  standin::Player& veteran = *world.findPlayer("veteran");
};

// Each of the next floor's three fights, in fighting order, against the guardian that its row names.
TEST_F(PagodaGuardians, FightWithTheFiguresTheirPanelShows) {
  const int floor = veteran.get("tower.user_tower.passed_tower_level").toInt() + 1;
  veteran.set("tower.user_tower.passed_npc_order", 0);
  const Value guardians = ask("TowerService.getLevelInfo", Value::list({veteran.id(), floor}))["tower_info"];
  ASSERT_EQ(guardians.size(), 3u);
  for (const Value& guardian : guardians) {
    const auto row = getTb<NPCTb>(guardian["sys_npc_id"].toInt());
    ASSERT_TRUE(row) << Json::stringify(guardian);
    SCOPED_TRACE(row->simpleName());
    const int report = ask("TowerService.challenge", Value::list({veteran.id()}))["pk_id"].toInt();
    const auto fight = InfoPKBattleData::parse(ask("BattleReportService.getReport", Value::list({report})));
    ASSERT_TRUE(fight);
    Ref<InfoNPCData> foe;
    for (const auto& fighter : fight->loadData.npcList) {
      if (fighter->order == 1) foe = fighter;
    }
    ASSERT_TRUE(foe);
    EXPECT_EQ(foe->name, row->simpleName());
    EXPECT_EQ(foe->level, row->level_init);
    EXPECT_EQ((std::array{foe->hp, double(foe->attack), double(foe->defense), double(foe->shenfa), double(foe->bone),
                          double(foe->inForce)}),
              (std::array{double(row->hp), double(row->attack), double(row->defense), double(row->shenfa),
                          double(row->bone), double(row->in_force)}));
    EXPECT_EQ(foe->actionName, row->action_name) << "drawn with the figure of his own row";
    // The bar's power, the fight's header and the result's power are one figure.
    EXPECT_EQ(foe->power, row->power);
    ASSERT_EQ(fight->loadData.pk_statistics.size(), 2u);
    EXPECT_EQ(fight->loadData.pk_statistics[1].power_total, row->power);
  }
}

}  // namespace
