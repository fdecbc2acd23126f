/*
 * Checks the battle's rules as plain function calls, with no scene opened. Small reports written
 * as text become action and battle records, and the static functions of the stage classes must
 * turn these into footwork, scroll offsets and fighter lists. The ways out of a battle are
 * compared as one string, so that their order counts as much as their data.
 */
#include <gtest/gtest.h>

#include "model/battle/InfoBattleSkillInfo.h"
#include "model/battle/InfoPKBattleData.h"
#include "platform/data/Json.h"
#include "support/BattleReports.h"
#include "view/scene/battle/Return.h"
#include "view/scene/battle/stage/Battle.h"
#include "view/scene/battle/stage/BattleBgPanel.h"
#include "view/scene/battle/stage/Footwork.h"

TEST(BattleRules, WhoMovesBeforeAnAction) {
  const std::string blow = "[null, {value: 9, type: 1}]";
  const std::string nothing = "[null, {value: 0, type: 1}]";
  // Positions are stage x values. A blow of id 0 stops 200 short of the defender (1200 - 200 =
  // 1000), skill 5 stops 430 short (1500 - 430 = 1070), and a skill already nearer than that stays
  // put, as from 800 to 1200. PushDefender carries the defender's new place instead, 300 farther
  // from the attacker: 350 + 300 = 650.
  const struct {
    int id;
    std::string hurt;
    double attacker, defender;
    Footwork expected;
  } cases[] = {
      {0, blow, 800, 1200, {Footwork::Blink, 1000}},
      {0, blow, 800, 1100, {Footwork::Run, 900}},
      {0, blow, 1100.5, 800, {Footwork::Run, 999}},
      {5, blow, 800, 1200, {}},
      {5, blow, 1400, 800, {Footwork::Blink, 1230}},
      {0, blow, 1800, 1500, {Footwork::PushDefender, 1200}},
      {0, blow, 1800, 1200, {Footwork::Blink, 1400}},
      {5, blow, 150, 350, {Footwork::PushDefender, 650}},
      {-1, blow, 300, 1500, {}},
      {-3, blow, 300, 1500, {}},
      // Heals and harmless skills are played on the spot; a drain, a dodged skill and a harmless blow are not.
      {5, "[{value: -9, type: 1}, null]", 300, 1500, {}},
      {5, nothing, 300, 1500, {}},
      {5, "[{value: -9, type: 1}, {value: 9, type: 1}]", 300, 1500, {Footwork::Blink, 1070}},
      {5, "[{value: -9, type: -2}, null]", 300, 1500, {Footwork::Blink, 1070}},
      {5, "[null, {value: 0, type: 0}]", 300, 1500, {Footwork::Blink, 1070}},
      {0, nothing, 300, 1500, {Footwork::Blink, 1300}},
  };
  for (const auto& [id, hurt, attacker, defender, expected] : cases) {
    const InfoBattleSkillInfo action(RTools::josn(reports::action(id, hurt)));
    // The second argument says whether the attacker looks right, which here follows from the
    // positions alone.
    EXPECT_EQ(planFootwork(action, attacker < defender, attacker, defender), expected) << id << hurt << attacker;
  }
}

TEST(BattleRules, TheCameraStaysWithinTheStage) {
  using Scroll = BattleBgPanel::Scroll;
  // The first offset centres the fighter: 1136 / 2 - 1000 = -432. Near the ends it is held: x 100
  // would give 468 but stops at -56, and x 1900 would give -1332 but stops at -920.
  EXPECT_EQ(BattleBgPanel::scrollFor(1000, 1136, 56), (Scroll{-432, -182}));
  EXPECT_EQ(BattleBgPanel::scrollFor(100, 1136, 56), (Scroll{-56, -56}));
  EXPECT_EQ(BattleBgPanel::scrollFor(1900, 1136, 56), (Scroll{-920, -387}));
  // Another margin shifts the limits, not the centring: 960 / 2 - 1000 = -520.
  EXPECT_EQ(BattleBgPanel::scrollFor(1000, 960, -32), (Scroll{-520, -270}));
}

TEST(BattleRules, TheWayBackCarriesWhatEachFeatureNeeds) {
  // One start object serves every case. The tower and Finals cases still expect it without isWin
  // after earlier cases have added that flag to their own data, so wayBack must not write into
  // what it is given.
  const Value start = Value::object({{"nextid", 7}});
  const std::pair<const char*, const char*> cases[] = {
      {"arena", "main null arena null "},
      {"chuangDang", R"(main null changdang {"data":{"nextid":7}} )"},
      {"storyMain", R"(main {"storyId":7} )"},
      {"newHotel", R"(newHotel {"nextid":7,"isWin":false} )"},
      {"tower", R"(pagoda {"data":{"nextid":7},"isWin":false} )"},
      {"PetDiscoveryPK", R"(discovery {"battleData":{"nextid":7,"isWin":false}} )"},
      {"Finals", R"(cene_fwq_war {"type":"Finals","data":{"nextid":7}} )"},
      {"yunbiao_log_alert", "main null "},
  };
  for (const auto& [type, expected] : cases) {
    std::string way;
    for (const auto& [key, data] : wayBack(type, start, false)) way += concat(key, " ", Json::stringify(data), " ");
    EXPECT_EQ(way, expected);
  }
}

// Each bout reads its own fighters and the next bout's, no further: the first does not hold a whole fight's at once.
TEST(BattleRules, ABoutReadsItsFightersAndTheNextBouts) {
  const InfoPKBattleData report(reports::report(reports::bout("", "id: 1", "id: 1") + "," +
                                                reports::bout("", "id: 2", "id: 1") + "," +
                                                reports::bout("", "id: 2", "id: 2")));
  const auto left = [&](int id) { return report.loadData.getNpcData(id, 0); };
  const auto right = [&](int id) { return report.loadData.getNpcData(id, 1); };
  // The lists below compare references, so they tell the left fighters apart only if those are two
  // distinct objects.
  ASSERT_TRUE(left(1) && left(2) && right(1) && right(2) && left(1) != left(2));
  using Fighters = std::vector<Ref<InfoNPCData>>;
  // The next bout's pair is added even if a fighter stays on, so right(1) comes twice.
  EXPECT_EQ(Battle::fightersRead(report, 0), (Fighters{left(1), right(1), left(2), right(1)}));
  EXPECT_EQ(Battle::fightersRead(report, 1), (Fighters{left(2), right(1), left(2), right(2)}));
  // The last bout has no successor and yields its own pair; an index past the end yields nothing.
  EXPECT_EQ(Battle::fightersRead(report, 2), (Fighters{left(2), right(2)}));
  EXPECT_EQ(Battle::fightersRead(report, 3), Fighters{});
}
