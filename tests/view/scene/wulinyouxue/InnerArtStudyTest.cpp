/*
 * Checks the order in which the nodes of a branch are learnt, and the layout of the icons on a
 * card. A branch is built from a list of nodes, works out which node is current and which glows
 * next, answers whether a study is refused, and moves both marks on when a node is learnt. The
 * tables speak of places from 1, while the branch itself works with indices from 0, so the tests
 * convert between them.
 */
#include <gtest/gtest.h>

#include "platform/data/Value.h"
#include "view/scene/wulinyouxue/ItemMenPai.h"
#include "view/scene/wulinyouxue/XinfaBranch.h"

namespace {

// Eleven nodes from 101001, the first `learnt` of them learnt, each costing 30 times its place.
XinfaBranch branch(int learnt, std::vector<int> extra = {}) {
  // `extra` marks further places as learnt beyond the leading run, which allows gaps: branch(2,
  // {6}) has 1, 2 and 6 learnt.
  Value nodes = Value::list();
  for (int place = 1; place <= 11; ++place) {
    const int id = 101000 + place;
    const bool isLearnt = place <= learnt || std::ranges::count(extra, place) > 0;
    nodes.push(Value::object({{"id", id}, {"is_study", isLearnt ? 1 : 0}, {"cost_yiqi", place * 30}}));
  }
  return XinfaBranch(nodes);
}

std::vector<int> glowing(const XinfaBranch& shown) {
  std::vector<int> places;
  for (int i = 0; i < std::ssize(shown.nodes); ++i) {
    if (shown.nodes[i].is_next == 1) places.push_back(i + 1);
  }
  return places;
}

TEST(InnerArtStudy, TheNodeAfterTheLastLearntGlowsAndTheLastLearntIsCurrent) {
  struct Case {
    int learnt;
    std::vector<int> extra;
    int current;  // Place, from 1.
    std::vector<int> glows;
  };
  // The last learnt node decides, not the first gap: with 1, 2 and 6 learnt, 6 is current and 7
  // glows. With nothing learnt the first node is both current and glowing; with all eleven learnt
  // nothing glows.
  for (const Case& each : {Case{0, {}, 1, {1}}, {3, {}, 3, {4}}, {11, {}, 11, {}}, {2, {6}, 6, {7}}}) {
    const XinfaBranch shown = branch(each.learnt, each.extra);
    EXPECT_EQ(shown.current + 1, each.current) << each.learnt;
    EXPECT_EQ(glowing(shown), each.glows) << each.learnt;
  }
}

TEST(InnerArtStudy, AStudyIsRefusedOutOfOrderTwiceOrBeyondTheYiqiShown) {
  // 39003 answers a node out of order, 39004 one already learnt and 39005 too little yiqi. Place 4
  // costs 4 * 30 = 120, so 120 is enough and 119 is not. The order and repeat cases carry 1000
  // yiqi, so the price cannot be what refuses them.
  struct Case {
    int learnt, place, yiqi;
    uint32_t refusal;
  };
  for (const Case& each : {Case{0, 1, 30, 0},
                           {0, 2, 1000, 39003},  // Nothing learnt: only the first.
                           {3, 4, 120, 0},       // The price equals the yiqi shown.
                           {3, 4, 119, 39005},
                           {3, 6, 1000, 39003},  // Two places ahead.
                           {3, 2, 1000, 39004},
                           {3, 3, 1000, 39004}}) {
    EXPECT_EQ(branch(each.learnt).refusal(each.place - 1, each.yiqi), each.refusal)
        << each.learnt << " " << each.place << " " << each.yiqi;
  }
}

TEST(InnerArtStudy, LearningTheTenthMakesTheEleventhGlowAndTheEleventhLeavesNone) {
  XinfaBranch shown = branch(9);
  // Index 9 is the tenth place. Learning it must move the glow to place 11, whose price of 11 * 30
  // = 330 is then accepted.
  shown.learn(9);
  EXPECT_EQ(shown.current, 9);
  EXPECT_EQ(glowing(shown), std::vector<int>{11});
  EXPECT_EQ(shown.refusal(10, 330), 0u);
  shown.learn(10);
  EXPECT_TRUE(glowing(shown).empty());
}

TEST(InnerArtStudy, CardIconsFillTwoColumnsRowByRow) {
  EXPECT_EQ(ItemMenPai::iconPosition(0), Point(40, 0));
  EXPECT_EQ(ItemMenPai::iconPosition(1), Point(143, 0));
  // Index 4 is the left column of the third row: two rows down at 90 each gives 180.
  EXPECT_EQ(ItemMenPai::iconPosition(4), Point(40, 180));
  // A card sent without its list of branches reads as having none.
  const MenpaiCard card(Value::object({{"sys_menpai_id", "2"}, {"exp", 90}}));
  EXPECT_TRUE(card.xinfa.empty());
}

}  // namespace
