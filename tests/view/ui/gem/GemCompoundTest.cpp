/*
 * Checks the compound page's model and the offer for compounding many sets at once. A page is
 * built from one answer, which it groups by gem type and sorts by level; later answers go through
 * apply, which changes or adds a single gem. AutoCompound is tested apart from the page, on plain
 * numbers.
 */
#include <gtest/gtest.h>

#include "support/SampleWorldTest.h"
#include "view/ui/gem/compound/InfoGemCompoundPanel.h"

namespace {

class GemCompound : public SampleWorldTest {};

TEST_F(GemCompound, ThePageSortsByLevelAndKnowsWhatCanBeCompounded) {
  InfoGemCompoundPanel page(json(R"({"gem": [{"sys_matter_id": 4010003, "own_num": 3, "need_gold": 30},
      {"sys_matter_id": 4010001, "own_num": 2}, {"sys_matter_id": 4010010, "own_num": 9},
      {"sys_matter_id": 4020002, "own_num": 1}], "hechengfu": {"num": 7}})"));
  EXPECT_EQ(page.num, 7);
  // The answer lists the gems of type 1 as levels 3, 1 and 10, so this order can only come from
  // sorting.
  const auto life = page.getGemListFromType(1);
  ASSERT_EQ(life.size(), 3u);
  EXPECT_EQ(life[0]->sysMatterId, 4010001);
  EXPECT_EQ(life[2]->sysMatterId, 4010010);
  EXPECT_TRUE(page.getCanCompoundFromId(4010003));
  EXPECT_FALSE(page.getCanCompoundFromId(4010001));  // Two are too few.
  EXPECT_FALSE(page.getCanCompoundFromId(4010010));  // The top level compounds no further.
  EXPECT_TRUE(page.getCanCompoundFromType(1));
  // The only gem of type 2 is owned once, short of the three that a compound takes.
  EXPECT_FALSE(page.getCanCompoundFromType(2));
  EXPECT_TRUE(page.getGemListFromType(3).empty());
}

TEST_F(GemCompound, AnAnswersCountsGoToTheGemsItNames) {
  InfoGemCompoundPanel page(json(R"({"gem": [{"sys_matter_id": 4010001, "own_num": 5},
      {"sys_matter_id": 4020001, "own_num": 4}]})"));
  // The number in an answer is the new total, not a difference: 5 becomes 2.
  page.apply(json(R"({"id": 4010001, "num": 2})"));
  // A gem the page does not hold yet gets a new record, which apply returns. Its level 2 is not in
  // the answer.
  const auto made = page.apply(json(R"({"id": 4010002, "num": 1, "gold": 40})"));
  EXPECT_EQ(page.getGemFromId(4010001)->ownNum, 2);
  EXPECT_EQ(page.getGemFromId(4020001)->ownNum, 4);
  EXPECT_EQ(made->need_gold, 40);
  EXPECT_EQ(made->level, 2);
  EXPECT_EQ(page.getGemFromId(4010002), made);

  // The gem is expected gone after checkGemList has run; 4010001 and 4010002 remain.
  page.apply(json(R"({"id": 4020001, "num": 0})"));
  page.checkGemList();
  EXPECT_EQ(page.getGemFromId(4020001), nullptr);
  EXPECT_EQ(page.gemList.size(), 2u);
}

TEST(GemAutoCompound, SetsAreBoundByTheGemsAndTheHelp) {
  struct Case {
    int owned, need;
    double held;
    int count, amount;
  } cases[] = {
      {10, 2, 7, 3, 6},     // Three sets of gems, and charms for three.
      {10, 2, 1, 0, 0},     // Not even one set: refused.
      {10, 2, 4, 2, 4},     // The charms bind.
      {10, 0, 0, 3, 0},     // A help that costs nothing sets no bound.
      {30, 20, 95, 4, 80},  // Gold for four.
  };
  for (const Case& c : cases) {
    // Three gems make a set, and the smaller bound wins. With 30 gems, a need of 20 and 95 held,
    // the gems allow ten sets but 95 / 20 allows four, so the amount is 4 * 20 = 80.
    const AutoCompound offer = AutoCompound::of(c.owned, c.need, c.held);
    EXPECT_EQ(offer.count, c.count) << c.owned << " " << c.need << " " << c.held;
    EXPECT_EQ(offer.amount, c.amount) << c.owned << " " << c.need << " " << c.held;
  }
}

}  // namespace
