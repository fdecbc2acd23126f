/*
 * Checks the rules that order and place things on the story screens: chapter stages, the scrolling
 * strip, roaming bosses and the ways to a resource. Inputs are built in code with just a few
 * fields, so an expected order can be worked out from the test itself.
 */
#include <gtest/gtest.h>

#include "model/story/ChapterOverview.h"
#include "model/story/ResourceWay.h"
#include "model/story/RoamingBoss.h"
#include "view/ui/newChuangDang/SnapStrip.h"

namespace {

ChapterOverview overview(int listed, int bosses, int defeated) {
  Value stages = Value::list();
  for (int id = 1; id <= listed; ++id) stages.push(Value::object({{"guanqia", Value::object({{"npc_task_id", id}})}}));
  return ChapterOverview(Value::object({{"guanqia", stages}, {"boss_num", bosses}, {"now_num", defeated}}));
}

TEST(ChapterRules, PlaceholdersFollowTheStagesAndTheNextStageStaysInTheList) {
  struct Case {
    int listed, bosses, defeated;
    size_t cards;
    int next;  // -1 for none.
  };
  // Placeholders stand for the bosses not yet defeated: 2 + (4 - 1) makes 5 cards. A count below 0
  // still points at the first stage, a finished chapter stays on its last one, and 7 of 2 gives no
  // next stage and adds no cards.
  for (const Case& each :
       {Case{2, 4, 1, 5, 2}, {3, 3, 3, 3, 3}, {2, 2, -1, 5, 1}, {2, 2, 7, 2, -1}, {0, 0, 0, 0, -1}}) {
    const ChapterOverview chapter = overview(each.listed, each.bosses, each.defeated);
    EXPECT_EQ(chapter.stages.size(), each.cards);
    EXPECT_EQ(chapter.nextStage() ? chapter.nextStage()->hero.npc_task_id : -1, each.next);
  }
  EXPECT_EQ(overview(1, 2, 1).stages[0].hero.status, HeroData::kOpen);
  EXPECT_EQ(overview(1, 2, 1).stages[1].hero.status, HeroData::kLocked);
}

TEST(ChapterRules, AFlingDependsOnTheDesignWidthAndSnapsTowardZero) {
  // -490 is almost two cards of 250, yet the strip rests after one, as the quotient is cut toward
  // zero.
  EXPECT_EQ(SnapStrip::restingOffset(-490, 0, 250, 1024), -250);
  EXPECT_EQ(SnapStrip::restingOffset(-300, -30, 250, 1024), -750);
  // The same fling ends three cards along at a width of 1024 but only two along at 1136.
  EXPECT_EQ(SnapStrip::restingOffset(-300, -30, 250, 1136), -500);
  EXPECT_EQ(SnapStrip::restingOffset(-800, 5, 260, 1136), -520);
}

TEST(ChapterRules, BossesAreOrderedByTheirIdsAsText) {
  std::vector<Ref<RoamingBoss>> bosses;
  for (const int id : {10001, 2000, 9001}) {
    bosses.push_back(make<RoamingBoss>(Value::object({{"npc_task_id", id}, {"is_xlbm", id == 2000 ? 1 : 0}})));
  }
  const auto order = [&](bool bountyFirst) {
    RoamingBoss::sort(bosses, bountyFirst);
    return std::vector{bosses[0]->npc_task_id, bosses[1]->npc_task_id, bosses[2]->npc_task_id};
  };
  // As text, 9001 ranks above 2000 and 10001, which as a number would lead; the flag lifts 2000,
  // the only bounty, to the top.
  EXPECT_EQ(order(true), (std::vector{2000, 9001, 10001}));
  EXPECT_EQ(order(false), (std::vector{9001, 2000, 10001}));
}

TEST(ChapterRules, OpenWaysComeFirstAndThenTheRicherOnes) {
  const auto row = [](const char* name, int type, int level, int stars) {
    return Value::object({{"name", name}, {"type", type}, {"need_level", level}, {"star_level", stars}});
  };
  std::string names;
  // c needs level 21 and comes last in spite of its five stars; a needs exactly 20 and is open. x
  // is of another type and drops out.
  for (const auto& way :
       ResourceWay::ofCategory({row("c", 1, 21, 5), row("b", 1, 1, 2), row("x", 2, 1, 5), row("a", 1, 20, 3)}, 1, 20)) {
    names += way.name;
  }
  EXPECT_EQ(names, "abc");
}

}  // namespace
