/*
 * Checks the page on which gems are set into equipment. Disciples and pieces are handed over
 * first, and initInfo then groups them: pieces under their wearer or in the bag, disciples in the
 * line-up or among the others. Further tests cover the counting of owned gems, the cost of opening
 * a hole, and the mark that a disciple wears a gem. Hole values are -1 for locked, 0 for open and
 * empty, and otherwise the gem's id.
 */
#include <gtest/gtest.h>

#include "support/SampleWorldTest.h"
#include "view/ui/gem/add/GemAddBox.h"
#include "view/ui/gem/add/InfoGemAddManager.h"
#include "view/ui/gem/add/InfoGemAddPanel.h"

namespace {

class GemInlay : public SampleWorldTest {
 protected:
  // The holes text must be a JSON object, since the other fields are set on top of it; "{}" leaves
  // the holes unspecified.
  static Value piece(int id, int matter, int wearer, int type, int position, const char* holes) {
    Value row = json(holes);
    row.set("id", id).set("sys_matter_id", matter).set("position_id", wearer).set("matter_type", type);
    row.set("position_type", position);
    return row;
  }
};

TEST_F(GemInlay, DisciplesAndPiecesAreGroupedAndSorted) {
  InfoGemAddPanel page;
  page.setNpcList(json(R"([{"user_npc_id": 1, "position": 1}, {"user_npc_id": 2, "position": 0},
      {"user_npc_id": 3, "position": 2}])"));
  page.setEquipList(
      Value::list({piece(11, 12001, 1, 3, 2, "{}"), piece(12, 10001, 1, 1, 1, "{}"), piece(13, 12002, 1, 3, 1, "{}"),
                   piece(14, 11004, 9, 2, 1, "{}"), piece(15, 10003, 0, 1, 0, "{}")}));
  // Grouping needs both lists, so initInfo comes after the two setters.
  page.initInfo();
  ASSERT_EQ(page.npcLineupList.size(), 2u);
  EXPECT_EQ(page.npcLineupList[1]->user_npc_id, 3);
  // Position 0 means outside the line-up, so disciple 2 goes to the other list.
  EXPECT_EQ(page.npcOtherList.at(0)->user_npc_id, 2);
  const auto& worn = page.equipUseList.at(1);
  ASSERT_EQ(worn.size(), 3u);
  EXPECT_EQ(worn[0]->id, 12);
  EXPECT_EQ(worn[1]->id, 13);  // Equal kinds go by their place.
  EXPECT_EQ(worn[2]->id, 11);
  // A disciple of the line-up who wears nothing still has an entry; at() would throw if it were
  // missing.
  EXPECT_TRUE(page.equipUseList.at(2).empty());
  // A wearer the answer does not list leaves the piece in the bag, which sorts by quality.
  ASSERT_EQ(page.equipNoList.size(), 2u);
  EXPECT_EQ(page.equipNoList[0]->id, 15);
  EXPECT_EQ(page.equipNoList[1]->id, 14);
}

TEST_F(GemInlay, OwnedGemsCountOnlyForTheTenTypesUpToLevelTen) {
  InfoGemAddPanel page;
  // A type lists its ten levels even while nothing is owned.
  EXPECT_EQ(page.gemsOf(1).size(), 10u);
  EXPECT_EQ(page.gemsOf(501).size(), 10u);
  page.setGemList(json(R"([{"sys_matter_id": 4010001, "own_num": 4}, {"sys_matter_id": 4010007, "own_num": 2},
      {"sys_matter_id": 490000, "own_num": 9}, {"sys_matter_id": 4010011, "own_num": 3}])"));
  // 4 + 2. The 3 gems of level 11 are left out, or the sum would be 9.
  EXPECT_EQ(page.getGemNumByType(1), 6);
  // Adding a gem raises the owned count by one.
  page.addGem(*page.gemsOf(1)[0]);
  EXPECT_EQ(page.getGemNumByType(1), 7);
  EXPECT_EQ(page.getGemNumByType(7), 0);
}

TEST_F(GemInlay, OpeningCostsComeFromTheRowByTheFirstLockedHole) {
  // The sample's pieces cost "2|3|5|8|12".
  const auto cost = [](const char* holes) {
    return InfoGemAddPanel::openingCost(InfoEquip(piece(1, 10005, 0, 1, 1, holes)));
  };
  EXPECT_EQ(cost(R"({"gem_1": -1, "gem_2": -1})"), 0);  // Hole 1 costs nothing.
  EXPECT_EQ(cost(R"({"gem_1": 0, "gem_2": -1})"), 2);
  // Hole 4 is the first locked one. Hole 2 takes the first entry of the row, so hole 4 takes the
  // third, 5.
  EXPECT_EQ(cost(R"({"gem_1": 4010001, "gem_2": 0, "gem_3": 0, "gem_4": -1})"), 5);
  EXPECT_EQ(cost(R"({"gem_1": 0, "gem_2": 0, "gem_3": 0, "gem_4": 0, "gem_5": 0, "gem_6": -1})"), 12);
  // With no locked hole left there is nothing to pay for.
  EXPECT_EQ(cost(R"({"gem_1": 0, "gem_2": 0, "gem_3": 0, "gem_4": 0, "gem_5": 0, "gem_6": 0})"), 0);
  EXPECT_EQ(InfoGemAddPanel::holesOf(InfoEquip(piece(1, 10005, 0, 1, 1, "{}"))), 5);
}

TEST_F(GemInlay, ATakeOutKeepsTheMarkWhileAnotherWornPieceHoldsAGem) {
  InfoGemAddPanel page;
  page.setNpcList(json(R"([{"user_npc_id": 1, "position": 1, "has_gem": true}])"));
  page.setEquipList(Value::list({piece(11, 10005, 1, 1, 1, R"({"gem_1": 4010002, "gem_2": 4020002})"),
                                 piece(12, 11005, 1, 2, 1, R"({"gem_1": 4030002})")}));
  page.initInfo();
  InfoEquip& sword = *page.equipUseList.at(1)[0];
  // setHole looks for the second argument among the piece's holes and puts the third in its place;
  // 0 as the new value takes the gem out.
  InfoGemAddManager::setHole(sword, 4010002, 0);
  InfoGemAddManager::setHole(sword, 4020002, 0);
  // The sword is empty by now, but the mark belongs to its wearer, whose other piece still holds
  // 4030002.
  page.updateHasGem(sword);
  EXPECT_TRUE(page.npcLineupList[0]->has_gem);
  InfoGemAddManager::setHole(*page.equipUseList.at(1)[1], 4030002, 0);
  // The mark is worked out again only after the hole has changed. Passing the sword is enough,
  // though it was the other piece that lost its gem.
  page.updateHasGem(sword);
  EXPECT_FALSE(page.npcLineupList[0]->has_gem);
  // Only the first hole that holds the kind changes.
  InfoGemAddManager::setHole(sword, 0, 4050001);
  EXPECT_EQ(sword.matterTb->gems[0], 4050001);
  EXPECT_EQ(sword.matterTb->gems[1], 0);
}

TEST(GemInlayLabels, BonusesReadInHundredthsOfAPerCent) {
  EXPECT_EQ(EquipAdditionBar::percent(150), "+1.5%");
  EXPECT_EQ(EquipAdditionBar::percent(200), "+2%");
  // A value below ten needs its inner zero: 5 is 0.05, not 0.5.
  EXPECT_EQ(EquipAdditionBar::percent(5), "+0.05%");
}

}  // namespace
