/*
 * Checks the list rules behind the skill library, the skill atlas, the advice tabs, the skill
 * chooser and the saved skill sets. The rules are static functions, several of which change the
 * lists passed to them, so the tests compare the ids left in order and, where it matters, the
 * identity of the objects. Rules that look skills up in the game's tables run on the sample world;
 * the others are fed entries built by the helpers here.
 */
#include <gtest/gtest.h>

#include "model/skill/InfoSkillEntry.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillGuideTb.h"
#include "model/tb/skill/SkillMapTb.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/scene/library/LibraryScene3D.h"
#include "view/scene/library/panels/SelectListAlert.h"
#include "view/ui/skillTuiJian/SavedSkillSets.h"
#include "view/ui/skillTuiJian/SkillTuiJian.h"
#include "view/ui/skillTujian/SkillTujian.h"

namespace {

// An npc of 0 means no disciple uses the skill; top marks it as being at its highest level.
Ref<InfoSkillEntry> entry(int id, int npc = 0, int quality = 2, int top = 0) {
  return make<InfoSkillEntry>(Value::object(
      {{"system_skill_id", id}, {"user_npc_id", npc}, {"colors", quality}, {"is_max_level", top}, {"level", 1}}));
}

SkillEntries entries(std::initializer_list<int> ids, std::initializer_list<int> used = {}) {
  SkillEntries list;
  for (const int id : ids) list.push_back(entry(id, std::ranges::count(used, id) ? 100 + id : 0));
  return list;
}

std::vector<int> idsOf(const SkillEntries& list) {
  std::vector<int> ids;
  for (const auto& each : list) ids.push_back(each->system_skill_id);
  return ids;
}

TEST(LibraryListsTest, FrontBooksAreTheDisciplesSkillsReversedOrTheFirstFilledToSix) {
  const struct {
    std::vector<int> used;
    // Used skills all go in front, in reverse order, even beyond six. If there are fewer, unused
    // ones fill up in list order: {3, 8} gives 8, 3 and then 1, 2, 4, 5. With eight in use there
    // are eight in front and no filling.
    std::vector<int> front, others;
  } cases[] = {
      {{}, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10}},
      {{3, 8}, {8, 3, 1, 2, 4, 5}, {6, 7, 9, 10}},
      {{1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}, {9, 10}},
  };
  for (const auto& each : cases) {
    SkillEntries list;
    for (int id = 1; id <= 10; ++id) list.push_back(entry(id, std::ranges::count(each.used, id) ? 7 : 0));
    SkillEntries front, others;
    LibraryScene3D::split(list, front, others);
    EXPECT_EQ(idsOf(front), each.front);
    EXPECT_EQ(idsOf(others), each.others);
  }
  SkillEntries front, others;
  LibraryScene3D::split({}, front, others);
  EXPECT_TRUE(front.empty() && others.empty());
}

TEST(LibraryListsTest, AnEleventhPickSendsTheOldestAdditionBack) {
  // The last argument says how many leading books are fixed. The pick would make eleven, so the
  // first book after those six, 11, goes to the end of the others and the pick is appended in
  // front.
  SkillEntries front = entries({1, 2, 3, 4, 5, 6, 11, 12, 13, 14});
  SkillEntries others = entries({20, 21});
  const auto picked = others[1];
  LibraryScene3D::pick(picked, front, others, 6);
  EXPECT_EQ(idsOf(front), (std::vector<int>{1, 2, 3, 4, 5, 6, 12, 13, 14, 21}));
  EXPECT_EQ(idsOf(others), (std::vector<int>{20, 11}));
  // Below the limit nothing goes back.
  SkillEntries shortFront = entries({1, 2}), rest = entries({3});
  LibraryScene3D::pick(rest[0], shortFront, rest, 2);
  EXPECT_EQ(idsOf(shortFront), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(rest.empty());
}

class SkillTablesTest : public SampleWorldTest {};

TEST_F(SkillTablesTest, ASecondStoreKeepsTheObjectsTheBooksHoldAndAddsNewSkills) {
  // 100104 rose to 100105; 100501 was unsealed meanwhile; 100402 is no longer owned.
  SkillEntries front = entries({100104, 100402}), others = entries({100203});
  const auto held = front[0];
  // An owned skill that rose is updated within its existing object, so `held` now reads 100105 and
  // a book showing it stays valid. The skill no longer owned leaves the front, and the new one
  // joins the others.
  LibraryScene3D::merge({entry(100105), entry(100203), entry(100501)}, front, others);
  EXPECT_EQ(idsOf(front), (std::vector<int>{100105}));
  EXPECT_EQ(front[0], held);
  EXPECT_EQ(idsOf(others), (std::vector<int>{100203, 100501}));
}

std::vector<int> skillIds(const std::vector<Ref<SkillMapTb>>& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row->skill_id);
  return ids;
}

TEST_F(SkillTablesTest, AtlasListsTheEditionsAreasAndOneCellASkillInItsFirstTab) {
  const auto all = getAllTb<SkillMapTb>();
  const auto tenth = SkillTujian::editionRows(all, 10);
  const auto fifth = SkillTujian::editionRows(all, 5);
  EXPECT_TRUE(std::ranges::count(skillIds(tenth), 100801));   // Area 2.
  EXPECT_FALSE(std::ranges::count(skillIds(tenth), 101101));  // Area 1.
  EXPECT_TRUE(std::ranges::count(skillIds(fifth), 101101));
  EXPECT_FALSE(std::ranges::count(skillIds(fifth), 100801));

  const auto first = SkillTujian::tabRows(tenth, 0);
  // Two rows of one skill give one cell; a type beyond 7 is listed here only; the best quality comes first.
  EXPECT_EQ(std::ranges::count_if(first, [](const auto& row) { return row->node == 1001; }), 1);
  EXPECT_TRUE(std::ranges::count(skillIds(first), 104001));
  // The first tab runs by falling quality, equal ones allowed next to each other; the typed tab
  // below runs by rising skill_order instead.
  EXPECT_TRUE(std::ranges::is_sorted(first, std::greater{}, &SkillMapTb::colors));
  const auto blades = SkillTujian::tabRows(tenth, 1);
  EXPECT_EQ(skillIds(blades).front(), 100101);
  EXPECT_TRUE(std::ranges::is_sorted(blades, {}, &SkillMapTb::skill_order));
  EXPECT_EQ(blades.size(), 10u);  // Two pages of nine; the row of area 1 is left out.
  EXPECT_TRUE(SkillTujian::tabRows({}, 3).empty());
}

Ref<SkillGuideTb> guideRow(int tag) { return make<SkillGuideTb>(Value::object({{"tag", tag}})); }

TEST(SkillAdviceTest, TabsAddOnlyTheMissingPictureAndSavedSetsAndSortAsText) {
  const struct {
    std::vector<int> tags, tabs;
  } cases[] = {
      {{2, 3, 2}, {0, 1, 2, 3}},
      {{0, 2}, {0, 2}},
      {{1, 10, 2}, {0, 1, 10, 2}},  // Tag 1 once, however the table holds it.
      {{}, {0, 1}},
  };
  for (const auto& each : cases) {
    std::vector<Ref<SkillGuideTb>> rows;
    for (const int tag : each.tags) rows.push_back(guideRow(tag));
    EXPECT_EQ(SkillTuiJian::tabList(rows), each.tabs);
  }
}

TEST(LibraryChooserTest, PagesOfEightAndTheFilterOfSkillsThatCanBeRaised) {
  // No skills means no pages at all, not a single empty one.
  EXPECT_TRUE(SelectListAlert::pages({}).empty());
  SkillEntries nine;
  // Odd ids are at their highest level, which leaves the even ones to be raised.
  for (int id = 1; id <= 9; ++id) nine.push_back(entry(id, 0, 2, id % 2));
  const auto pages = SelectListAlert::pages(nine);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].size(), 8u);
  EXPECT_EQ(idsOf(pages[1]), (std::vector<int>{9}));
  EXPECT_EQ(idsOf(SelectListAlert::raisable(nine)), (std::vector<int>{2, 4, 6, 8}));
}

TEST(SavedSetsTest, SavingReplacesInPlaceOrPutsANewSetFirst) {
  const Value store = *Json::parse(R"({"skill_store": [
      {"id": 4, "name": "A", "skill_1": {"system_skill_id": 100101, "user_npc_id": 3}, "skill_2": [], "skill_3": []},
      {"id": 7, "name": "B", "skill_1": [], "skill_2": {"system_skill_id": 100201, "is_archive": 1}, "skill_3": []}]})");
  // A skill slot sent as an empty list reads as no skill. The first set counts as in use because
  // one of its skills has a disciple, 3.
  auto sets = SavedSkillSets::readSets(store);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_TRUE(sets[0]->anyInUse());
  EXPECT_FALSE(sets[1]->skills[0]);
  EXPECT_EQ(sets[1]->skills[1]->is_archive, 1);
  // The last argument is the id of the set being replaced, which keeps its position; 0 stands for
  // a new set, which goes to the front.
  SavedSkillSets::storeSaved(sets, make<InfoSkillSet>(*Json::parse(R"({"id": 7, "name": "C"})")), 7);
  EXPECT_EQ(sets[1]->name, "C");
  SavedSkillSets::storeSaved(sets, make<InfoSkillSet>(*Json::parse(R"({"id": 9, "name": "D"})")), 0);
  EXPECT_EQ(sets[0]->id, 9);
  // The sets are now 9, 4 and 7, so removing 4 leaves two.
  SavedSkillSets::removeSet(sets, 4);
  EXPECT_EQ(sets.size(), 2u);
  // An id of 0 is an empty place and is not counted.
  EXPECT_EQ(SavedSkillSets::filled({100101, 0, 0}), 1);
  EXPECT_EQ(SavedSkillSets::filled({100101, 0, 100301}), 2);
}

}  // namespace
