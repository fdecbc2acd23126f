/*
 * Parses hand-written battle reports and checks what is read, what is refused, and which fighters
 * are marked as fallen. The helpers nest from the inside out: an action goes into a group, a group
 * into a bout and a bout into a report, so a test spells out only the part it is about. A refused
 * report gives a result that converts to false.
 */
#include "model/battle/InfoPKBattleData.h"
#include "model/battle/PetInfo.h"
#include "model/tb/skill/SkillTb.h"
#include "support/BattleReports.h"
#include "support/SampleWorldTest.h"

using namespace reports;
using RTools::josn;

class BattleReport : public SampleWorldTest {};

TEST_F(BattleReport, ReadsRoundsStepsAndBuffs) {
  const std::string blow = R"({id: "7", no_buff: 1, state: [[0], [1]],
      hurt: [[null, {value: 5.5, type: 2}], [{value: -3, type: 1}, {value: 4, type: 1}]],
      buff: [{all: {hp: {a: {id: 3, num: 2, value_abs: "0.9", value_percent: "-0.1"}}}, round: {attack: [null, {id: 4}]}}, []]})";
  // A round may be a single group or a list of groups: the first here holds one, the second two.
  const auto parsed =
      InfoPKBattleData::parse(report(bout(group(1, blow) + ", [" + group(0, "") + "," + group(0, "") + "]")));
  const auto& rounds = parsed->battleData.at(0).roundList;
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_EQ(rounds[1].size(), 2u);

  const InfoBattleSkillInfo& read = rounds[0].at(0).skillList.at(0);
  EXPECT_EQ(std::tuple(read.id, read.isBuff, read.leftState, read.rightState), std::tuple(7, false, 0, 1));
  // Without a left entry the right one supplies hp and the order is 1; with both, the left gives
  // hp and the right gives addHp.
  const InfoHurtData &rightOnly = read.hurt.at(0), &both = read.hurt.at(1);
  EXPECT_EQ(std::tuple(rightOnly.order, rightOnly.hp, rightOnly.type1, rightOnly.addHp),
            std::tuple(1, 5.5, HurtType::None, 0));
  EXPECT_EQ(std::tuple(both.order, both.hp, both.addHp), std::tuple(0, -3, 4));
  ASSERT_EQ(read.leftBuff.size(), 2u);
  EXPECT_EQ(read.leftBuff[0].type, "attack");
  // Two times -10% of 200 is -40; the absolute 0.9 counts for nothing, or the result would be
  // -38.2.
  EXPECT_DOUBLE_EQ(read.leftBuff[1].hpChange(200), -40);
  EXPECT_EQ(parsed->result.righMaxHp, 0);
}

TEST_F(BattleReport, LooksItsHeadUpAndKeepsPathsInside) {
  const InfoLoadData head(
      josn(R"({other: {biaoche_color: "../x"}, buff: [{id: "3", icon_id: 8}, {id: 4, icon_id: "a\\b"}],
      pet: [{1: {pet_id: 2}, 2: []}, [null, null, {pet_id: 5}]],
      npc_info: [{id: 1, order: 0, position: 1, sys_npc_id: 8080001, icon_id: "4040002", skill: [9, 100401]},
                 {id: 2, order: 0, position: 2, sys_npc_id: 8080001, icon_id: "/etc/x"},
                 {id: 1, order: 1, position: 2, sys_npc_id: 2003, icon_id: "4040002"}]})"));
  const auto leader = head.getNpcData(1, 0), forged = head.getNpcData(2, 0), foe = head.getNpcData(1, 1);
  EXPECT_EQ(leader->actionName, "4040002");
  EXPECT_EQ(foe->actionName, "2003");
  // Skill 9 finds no entry but leaves an empty slot, so the skills after it keep their index.
  EXPECT_FALSE(leader->skillList.at(0));
  EXPECT_EQ(leader->skillList.at(1)->id, 100401);
  // Pets are found by side and then by position, whether the side is an object or a list. The foe
  // at position 2 gets pet 5; position 2 of side 0 holds an empty list, so there is no pet.
  EXPECT_EQ(head.petOf(*leader)->Tb->id, 2);
  EXPECT_EQ(head.petOf(*foe)->Tb->id, 5);
  EXPECT_FALSE(head.petOf(*forged));
  EXPECT_EQ(head.getBuffIcon(3), "8");
  // A name with a path separator is read as empty, whichever of these fields it came in.
  EXPECT_EQ(forged->iconID + forged->actionName + head.cartColor + head.getBuffIcon(4), "");
  EXPECT_TRUE(head.bgID >= 3000001 && head.bgID <= 3000013);
}

TEST_F(BattleReport, RefusesAMalformedOne) {
  const Value sound = report(bout(group(0, action(0))));
  ASSERT_TRUE(InfoPKBattleData::parse(sound));
  for (const Value& broken :
       {Value(), Value(sound).set("load_data", nullptr), Value(sound).set("battle_data", 3),
        Value(sound).set("result", josn("{who_win: 0}")), report("[[{id: 1}]]"), report(bout("", "id: 9")),
        report(bout("{order: 0}")), report(bout(group(0, "{id: 0, buff: []}"))),
        report(bout(group(0, "{id: 0, hurt: []}")))}) {
    EXPECT_FALSE(InfoPKBattleData::parse(broken)) << RTools::josnD(broken);
  }
}

TEST_F(BattleReport, MarksTheFallenOfEachSide) {
  const auto fallen = [](const std::string& bouts, int index) {
    const auto parsed = InfoPKBattleData::parse(report(bouts));
    // The last bout is marked first, so that marks which pile up instead of being worked out
    // afresh would show in the result.
    parsed->markFallen(parsed->boutCount() - 1);
    parsed->markFallen(index);
    std::string marks;
    for (const auto& fighter : parsed->loadData.npcList) marks += fighter->isDie ? 'x' : '-';
    return marks;
  };
  // On the right, id 2 fights and its list is empty, so id 1 has fallen; on the left, id 2 is
  // still listed.
  const std::string listed = bout() + "," + bout("", "id: 1, left_id: [2]", "id: 2, left_id: []");
  EXPECT_EQ(fallen(listed, 1), "--x-");
  EXPECT_EQ(fallen(listed, 0), "----");
  // Without such lists the change of fighter decides: the left sends id 2 in the second bout and
  // the right in the third, which marks the id 1 of each in turn.
  const std::string unlisted = bout() + "," + bout("", "id: 2, first_attack: 1") + "," + bout("", "id: 2", "id: 2");
  EXPECT_EQ(fallen(unlisted, 1), "x---");
  EXPECT_EQ(fallen(unlisted, 2), "x-x-");
}
