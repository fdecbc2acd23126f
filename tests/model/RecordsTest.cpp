/*
 * Checks how table rows and server answers become typed records. Several tests lay an answer over
 * a template or an earlier state, where the copy rule decides whether a zero, a null or an absent
 * key may overwrite a value. Others take apart columns that pack several values into one text, or
 * follow ids from one table row to the next. Texts are compared with what Lan::t gives, so the
 * wording itself is not fixed here.
 */
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/activity/ServerPkEffectTb.h"
#include "model/tb/activity/ServerPkGoldEffectTb.h"
#include "model/tb/formation/FormationTb.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/inn/HotelLevelTb.h"
#include "model/tb/item/MatterRefineTb.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/item/XilianTb.h"
#include "model/tb/pet/PetPotentialTb.h"
#include "model/tb/shop/VIPTb.h"
#include "model/tb/skill/SkillTb.h"
#include "model/tb/story/StoryTb.h"
#include "support/SampleWorldTest.h"

namespace {

using ModelRecords = SampleWorldTest;

TEST_F(ModelRecords, CopyRulesDifferInWhatTheyLeave) {
  const Value row = json(R"({"zero": 0, "null": null, "text": "7.9"})");
  // Direct writes 0 even for an absent key, Present skips only the absent one, and Truthy also
  // skips zero and null. All three cut the text "7.9" to 7.
  const std::pair<CopyRule, std::array<int, 4>> cases[] = {
      {CopyRule::Direct, {0, 0, 0, 7}}, {CopyRule::Present, {0, 0, 5, 7}}, {CopyRule::Truthy, {5, 5, 5, 7}}};
  for (const auto& [rule, expected] : cases) {
    std::array fields = {5, 5, 5, 5};
    copyColumns(row, rule, {{"zero", fields[0]}, {"null", fields[1]}, {"absent", fields[2]}, {"text", fields[3]}});
    EXPECT_EQ(fields, expected);
  }
}

TEST_F(ModelRecords, AServerSkillIsLaidOverItsTemplate) {
  // Id 5 has no template and is dropped. In the other, level 5 arrives as level_init, while the
  // colors of 0 leave the template's 3.
  const auto skills = SkillTb::toArrayVO(json(R"([{"id": 5}, {"id": 100401, "level": 5, "colors": 0}])"));
  ASSERT_EQ(skills.size(), 1u);
  EXPECT_EQ(skills[0]->level_init, 5);
  EXPECT_EQ(skills[0]->colors, 3);
  EXPECT_EQ(skills[0]->buff1_icon, 3);

  // The double bars split the text: the first part is the description, the second the effect.
  const SkillTb bare(json(R"({"desc_effect": "Burns||3$7||x"})"));
  EXPECT_EQ(bare.desc_effect(), "Burns");
  EXPECT_EQ(bare.effect, "3$7");
  EXPECT_EQ(bare.icon_url(), "assets/images/icon/skills/90001.png");
}

TEST_F(ModelRecords, AFigureKeepsWhatAnAnswerLeavesBlank) {
  NPCTb figure(json(R"({"id": 9, "hp": 50, "train_condition_type_2": 4, "train_condition_2_desc": "Fame"})"));
  // The zero and the empty text must not erase condition 2, which is at index 1. The figure also
  // keeps its own id 9 against the system_npc_id of 1.
  figure.updateVO(json(R"({"skill": [{"id": 100101}], "fight_skill_1": 30, "system_npc_id": 1,
                           "train_condition_type_2": 0, "train_condition_2_desc": ""})"));
  EXPECT_EQ(figure.system_npc_id, 9);
  EXPECT_EQ(figure.hp, 50);
  EXPECT_EQ(figure.trainConditions[1].type, 4);
  EXPECT_EQ(figure.trainConditions[1].desc, "Fame");
  EXPECT_EQ(figure.skill().at(0)->fight_skill, 30);
}

TEST_F(ModelRecords, StatLinesShowThePresentAndTheLastRefineGain) {
  const auto sword = getTb<MatterTb>(10001);
  const std::string attack = Lan::t(1036, "#FFF1D4", 32);
  const std::string gain = " <font color = '#5db10a'>    +24</font>";
  sword->updateRefine(30005);
  EXPECT_EQ(sword->duan, 1);
  EXPECT_EQ(sword->getAttribute(), attack + gain + "<br>");
  EXPECT_EQ(sword->getMaxAttributes(),
            attack + gain + "<br><font color = '#E60000'>    " + Lan::t(39027) + "360</font><br>");
  // No refine row has id 12, so the gain disappears and the base attack stays.
  sword->updateRefine(12);
  EXPECT_EQ(sword->getAttribute(), attack + "<br>");
  EXPECT_EQ(getTb<MatterTb>(50001)->getMaxAttributes(), "");

  // The id is searched along the same refine line, and a duan that the line does not reach gives
  // 0.
  EXPECT_EQ(MatterRefineTb::getRefineIDByDuan(31005, 2), 31009);
  EXPECT_EQ(MatterRefineTb::getRefineIDByDuan(31005, 16), 0);
}

TEST_F(ModelRecords, WashAttributesKeepTheServersOrder) {
  const auto sword = getTb<MatterTb>(10001);
  // The 0 is an empty slot and is skipped; the double 1403 stays, and nothing is sorted.
  sword->updateXilian({1403, 0, 1102, 1403});
  std::vector<int> ids;
  for (const auto& wash : sword->xilianList()) ids.push_back(wash->id);
  EXPECT_EQ(ids, (std::vector{1403, 1102, 1403}));
  EXPECT_EQ(sword->xilianList()[0]->attrName(), Lan::t(1229));
  EXPECT_EQ(sword->xilianStar(), 2);
  sword->updateXilian({});
  EXPECT_EQ(sword->xilianStar(), 0);
}

TEST_F(ModelRecords, StorySpeakersStandOnTheirSides) {
  UserDataManager::getInstance().updateUserInfo(json(R"({"zm_icon_id": "8", "zm_name": "Me"})"));
  // Side 0 puts the speaker, 5 Tao, on the left and side 2 on the right, with the other figure
  // opposite. The sovra words stand for the player, here 8 Me, and "/end" may come alone or after
  // an id.
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "", "5 Tao||false"},
      {0, "/end", "5 Tao||true"},
      {0, "sovra,#sovra_name#,x", "5 Tao|8 Me|false"},
      {2, "7,/end", "7|5 Tao|true"},
  };
  for (const auto& [side, other, expected] : cases) {
    const StoryTb step(Value::object({{"para_a", 5}, {"para_b", side}, {"para_c", "Tao"}, {"para_j", other}}));
    EXPECT_EQ(concat(trim(step.leftIconID + " " + step.leftName), "|", trim(step.rightIconID + " " + step.rightName),
                     "|", step.isTalkEnd),
              expected);
  }
}

TEST_F(ModelRecords, PackedColumnsAreTakenApart) {
  const VIPTb benefit(json(R"({"id": 1, "vip_desc": "9", "vip_2": "3", "a_1_b": 8, "vip_x": 6})"));
  // vip_2 fills place 2. A suffix that is no number falls to place 0, where vip_x leaves its 6,
  // and a_1_b does not reach place 1.
  EXPECT_EQ((std::array{benefit.vipArray(0), benefit.vipArray(1), benefit.vipArray(2)}), (std::array{6, 0, 3}));

  // Column numbers start at 1 and positions at 0. Only the first pair of attr_3 counts, so the 1:9
  // is ignored.
  const FormationTb formation(json(R"({"npc_3": 1005, "attr_3": "2:0.5|1:9", "attr_7": "4"})"));
  EXPECT_EQ(formation.positions[2].npc, 1005);
  EXPECT_EQ(formation.positions[2].attrValue, 0.5);
  EXPECT_EQ(formation.positions[6].attrType, 4);

  // The separator at the end yields an empty last entry, which is kept.
  EXPECT_EQ(HotelLevelTb(json(R"({"content": "1d2d"})")).stringList(), (std::vector<std::string>{"1", "2", ""}));
}

TEST_F(ModelRecords, APotentialLevelHoldsTheChainAboveIt) {
  const auto potential = getTb<PetPotentialTb>(19);
  EXPECT_EQ(potential->next->level, 20);
  EXPECT_FALSE(potential->next->next);
}

TEST_F(ModelRecords, SupportBonusesAreFoundByBandOrByCount) {
  ServerPkEffectTb band;
  EXPECT_TRUE(band.setNum(9.5));
  EXPECT_EQ(band.getMsg(true), Lan::t(90014));
  EXPECT_TRUE(band.setNum(10));
  EXPECT_EQ(band.getMsg(false), Lan::t(90004) + "-5.00%  " + Lan::t(90005) + "-2.50%");
  // A number outside the bands must also clear the band found before, or its bonus would still be
  // shown.
  EXPECT_FALSE(band.setNum(1000));
  EXPECT_EQ(band.end, 0);
  EXPECT_EQ(band.getMsg(true), Lan::t(90007));

  ServerPkGoldEffectTb gold;
  EXPECT_TRUE(gold.setNum(2));
  EXPECT_EQ(gold.need_gold, 100);
  // Unlike the bands, these rows are found by a count, and 4 has no row.
  EXPECT_FALSE(gold.setNum(4));
}

}  // namespace
