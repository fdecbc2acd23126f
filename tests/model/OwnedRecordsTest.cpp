/*
 * Builds the player's owned things from server answers and checks what they derive: set bonuses,
 * strength, sort orders, next levels and scores. Most tests then apply a second answer or change
 * to the same object, since these records are updated in place. What matters there is which fields
 * an incomplete answer leaves alone and which it clears. Static data comes from the sample world's
 * tables through getTb.
 */
#include "model/celebrity/InfoMingren.h"
#include "model/disciple/InfoDiziNpc.h"
#include "model/disciple/InfoDiziNpcBody.h"
#include "model/item/InfoGem.h"
#include "model/item/InfoPack.h"
#include "model/item/InfoTaozhuang.h"
#include "model/pet/InfoPet.h"
#include "model/tb/pet/PetPotentialTb.h"
#include "model/tb/skill/XinjinTb.h"
#include "support/SampleWorldTest.h"

namespace {

using ModelOwnedRecords = SampleWorldTest;

// Keeps the order of the records, so comparing the ids also checks the sorting.
template <class Records>
std::vector<int> idsOf(const Records& records) {
  std::vector<int> ids;
  for (const auto& record : records) ids.push_back(record->id);
  return ids;
}

Ref<MatterTb> setPiece(int suit, int grade, int star) {
  const auto piece = getTb<MatterTb>(10001);
  piece->suffix = suit;
  piece->duan = grade;
  // The star goes in as a wash id: star 5 becomes 1105.
  piece->updateXilian({1100 + star});
  return piece;
}

TEST_F(ModelOwnedRecords, ASetCountsOnlyItsOwnPieces) {
  std::vector worn = {setPiece(1, 4, 2), setPiece(1, 6, 0), setPiece(1, 3, 5), setPiece(1, 5, 1), setPiece(1, 7, 1)};
  InfoTaozhuang set(1, worn);
  // The stars add up, 2 + 0 + 5 + 1 + 1 = 9, while the forge number is the lowest grade of the
  // five, 3.
  EXPECT_EQ((std::array{set.effectNum, set.starNum, set.forgeNum}), (std::array{5, 9, 3}));
  EXPECT_EQ(set.starMsgList, (std::vector<std::string>{"1:500", "2:150", "101:0.03|102:0.03"}));

  worn[2]->suffix = 2;
  set.update(1, worn);
  // Without the third piece the stars are 9 - 5 = 4. Four pieces remain and the forge number falls
  // to 0, although the lowest grade among them is 4.
  EXPECT_EQ((std::array{set.effectNum, set.starNum, set.forgeNum}), (std::array{4, 4, 0}));
  EXPECT_EQ(set.dressList, (std::vector{1, 1, 0, 1, 1}));

  EXPECT_EQ(InfoTaozhuang(1).dressList, std::vector(5, 0));
  // An unknown set must also clear the lists left by the earlier update.
  set.update(99, worn);
  EXPECT_TRUE(set.dressList.empty() && set.effectMsgList.empty() && set.getEffect5Msg().empty());
}

TEST_F(ModelOwnedRecords, ADiscipleIsUpdatedInPlace) {
  InfoDiziNpc disciple(json(R"({"position": 2, "colors": 7, "attack": 100, "defense": 50, "hp": 1003, "bone": 10,
      "shenfa": 20, "in_force": 30, "rate": 2, "grow_rate_info": {"max": 9}, "grow_rate_list": "1|x|3",
      "xinjing": {"xinjing_level": "4"}, "match_dizi": [{"id": "5"}], "match_zhuangbei": [{"id": "7,8,7"}]})"));
  // The hp of 1003 gives the same 710 as 1001 does in GameToolsTest, so the odd points are lost in
  // rounding.
  EXPECT_EQ(disciple.zhanli(), 710);
  EXPECT_EQ(disciple.xinjinMaxLevel, 9);
  EXPECT_EQ(disciple.xinjinNextTb->xinjing_level, 5);
  EXPECT_EQ(disciple.infoGrowRateStatus.value().max, 9);

  // A position of 0 does not overwrite the 2. The empty match_dizi does clear its list, while the
  // omitted match_zhuangbei keeps the entries used below.
  disciple.update(json(R"({"position": 0, "rate": 3, "grow_rate_info": {"max": 1}, "match_dizi": []})"));
  EXPECT_EQ(disciple.position, 2);
  EXPECT_FALSE(disciple.infoGrowRateStatus);
  EXPECT_EQ(disciple.growRateListArray, (std::vector{1, 0, 3}));
  EXPECT_TRUE(disciple.match_dizi.empty());
  disciple.setEquipMatch(7, true);
  // Id 7 is listed twice, and both places are marked.
  EXPECT_EQ(disciple.match_equip.at(0).is_matchList, (std::vector{1, 0, 1}));
}

TEST_F(ModelOwnedRecords, GearReplacesOnlyItsOwnKindAndPosition) {
  InfoDiziNpcBody body(json(R"({"xinfa": [], "zhuangbei": {"zhuangbei": [
      {"id": 1, "sys_matter_id": 404, "matter_type": 1, "position": 1},
      {"id": 2, "sys_matter_id": 12009, "matter_type": 3, "position": 1},
      {"id": 3, "sys_matter_id": 12009, "matter_type": 3, "position": 2}]}})"));
  EXPECT_FALSE(body.xinfa);
  EXPECT_TRUE(body.equipList[1]->matterTb->specialBuffOpen);
  EXPECT_FALSE(body.equipList[2]->matterTb->specialBuffOpen);

  const auto ring = make<InfoDiziEquip>(json(R"({"id": 4, "sys_matter_id": 12002, "matter_type": 3})"));
  // The ring takes the place of id 2, which shares its kind and position. Id 1 has the same
  // position but another kind, and id 3 the same kind at position 2, so both stay.
  EXPECT_EQ(body.installEquip(1, ring)->id, 2);
  EXPECT_FALSE(body.uninstallEquip(2));
  body.update(json("[]"));
  EXPECT_EQ(idsOf(body.equipList), (std::vector{1, 4, 3}));
}

TEST_F(ModelOwnedRecords, TheBagSortsEachTab) {
  const InfoPack bag(json(R"({
    "zhuangbei": {"tuzhi": [{"id": 9, "sys_matter_id": 840001, "own_num": 100}], "zhuangbei": [
      {"id": 1, "matter_type": 2, "sys_matter_id": 11008},
      {"id": 2, "matter_type": 1, "sys_matter_id": 10001, "refine_id": 30005},
      {"id": 3, "matter_type": 1, "sys_matter_id": 10001, "max_xilian_id": 2, "xilian_2": 1104},
      {"id": 4, "matter_type": 1, "sys_matter_id": 10001, "duan": 9},
      {"id": 5, "matter_type": 1, "sys_matter_id": 10001},
      {"id": 6, "matter_type": 1, "sys_matter_id": 10005}]},
    "other": {"a": [{"id": 1, "matter_type": 84, "sys_matter_id": 840001, "own_num": 2}], "b": null, "c": [
      {"id": 2, "matter_type": 50, "sys_matter_id": 50002},
      {"id": 3, "matter_type": 50, "sys_matter_id": 50001},
      {"id": 4, "matter_type": 84, "sys_matter_id": 840001, "own_num": "3"}]}})"));
  // Kind 1 comes before kind 2. Among the equal swords the refined one leads, then the washed one,
  // and the one with only a duan comes after the plain one. The tuzhi entry goes last.
  EXPECT_EQ(idsOf(bag.equipList), (std::vector{6, 2, 3, 5, 4, 1, 9}));
  EXPECT_EQ(idsOf(bag.sundryList), (std::vector{4, 1, 2, 3}));
  // 2 + 3 from the "other" tab; the 100 under tuzhi have the same sys_matter_id but do not count.
  EXPECT_EQ(bag.token, 5);
}

TEST_F(ModelOwnedRecords, AGemKnowsItsNextLevelUpToTheTop) {
  InfoGem gem(json(R"({"sys_matter_id": 4010009, "own_num": 4})"));
  const auto top = gem.getNextInfoGem();
  EXPECT_EQ(top->level, InfoGem::maxLevel);
  // The next level is a record of its own and does not take over the 4 owned.
  EXPECT_EQ(top->ownNum, 0);
  EXPECT_FALSE(top->getNextInfoGem());
  gem.updateMatterTb(getTb<MatterTb>(4020001));
  EXPECT_EQ(gem.getNextInfoGem()->sysMatterId, 4020002);
}

TEST_F(ModelOwnedRecords, CelebritiesAreGroupedAndScored) {
  const InfoMingren known(json(R"({"teacher": [
      {"system_npc_id": 3001, "area": 4, "colors": 5, "jiaoliu": 0, "skill": [
        {"id": 100101, "status": 1, "can_learn": {"need_relaion": 1}}, {"id": 100201, "can_learn": {"need_relaion": 1}}]},
      {"system_npc_id": 404, "area": 12, "colors": 2}]})"));
  // Areas count from 1, so area 4 is at index 3.
  const auto master = known.teacher[3].at(0);
  EXPECT_EQ(master, known.teacherListAll[0]);
  EXPECT_NE(master, known.teacherList[0]);
  EXPECT_DOUBLE_EQ(master->score(), 35.1);
  EXPECT_DOUBLE_EQ(known.teacherListAll[1]->score(), 12);
  // A status of 1 means the skill is still to be learned; one without a status counts as learned.
  EXPECT_FALSE(master->skillList[0]->isLearn);
  EXPECT_TRUE(master->skillList[1]->isLearn);
  EXPECT_EQ(master->skillList[1]->relationshipID, 300);
}

TEST_F(ModelOwnedRecords, APetFollowsItsLevels) {
  InfoPet pet(json(R"({"pet_id": 2, "pet_position": 2, "in_force_lv": 7, "attack_exp": 5, "pet_potential_lv": 3})"));
  EXPECT_TRUE(pet.isMatch());
  pet.addSoulExp("attack", 15);
  EXPECT_EQ(pet.getSoulExp("attack"), 20);
  EXPECT_EQ(pet.getSoulAddAttr("in_force", pet.getSoulLevel("in_force")), 21);
  EXPECT_EQ(pet.getSoulAddAttr("level", 7), 0);
  EXPECT_EQ(pet.potentialTb()->level, 3);
  // The field is set directly, with no update call, and potentialTb() must still follow it.
  pet.pet_potential_lv = 4;
  EXPECT_EQ(pet.potentialTb()->level, 4);
}

}  // namespace
