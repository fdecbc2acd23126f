/*
 * Checks the gem finding page: the texts derived from a site's two chests, the prices of the
 * larger hammer packs, and how later answers are merged. A chest value below zero counts the hits
 * still missing, and 1 marks a chest waiting to be opened. The last test covers the choice of the
 * window's first tab from a jump word.
 */
#include <gtest/gtest.h>

#include "support/StandinTest.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/find/InfoGemFindPanel.h"

namespace {

// The node is the same throughout, since the cases differ in the chest values alone.
InfoGemFindPanelType site(int boxA, int boxB) { return {.node = 1000, .boxA = boxA, .boxB = boxB}; }

TEST(GemFind, BarAndChestTextsFollowTheChestStates) {
  struct Case {
    int boxA, boxB;
    int progress, firstHits, secondHits;
    bool waiting;
    int chest;
  } cases[] = {
      {-10, -50, 0, 10, 0, false, 3},  // Only the first chest says what it needs.
      {-3, -43, 7, 3, 0, false, 3},   {0, -20, 30, 0, 20, false, 3},
      {1, -10, 40, 0, 10, true, 2},  // A waiting first chest opens first.
      {0, 0, 50, 0, 0, false, 3},     {0, 1, 50, 0, 0, true, 3},
  };
  for (const Case& c : cases) {
    // Progress is 50 less the hits the second chest still needs: -43 gives 7, and 0 or 1 gives the
    // full 50. The second chest's hits stay 0 while the first is still negative, as -3 and -43
    // show.
    const InfoGemFindPanelType s = site(c.boxA, c.boxB);
    SCOPED_TRACE(testing::Message() << c.boxA << " " << c.boxB);
    EXPECT_EQ(s.progress(), c.progress);
    EXPECT_EQ(s.hitsForFirst(), c.firstHits);
    EXPECT_EQ(s.hitsForSecond(), c.secondHits);
    EXPECT_EQ(s.chestWaiting(), c.waiting);
    EXPECT_EQ(s.nextChestIndex(), c.chest);
  }
}

TEST(GemFind, PageAndLaterAnswersKeepTheirFields) {
  InfoGemFindPanel page(json(R"({"hammer_num": "6", "hammer_price": 7, "gem_ext_ham_count": 10,
      "gem_super_ham_count": 50, "gem_super_ham_sale": 0.85, "tequan": 1, "tequan_free": 2,
      "gems": [{"node": 1000, "gifts": [0, 0, -2, -42]}, {"node": 2000, "gifts": [0, 0, 1, 0]}, {"node": 3000}]})"));
  // 7 for one hammer times 10. The pack of 50 has the 0.85 discount: 7 * 50 * 0.85 = 297.5.
  EXPECT_EQ(page.priceOfB(), 70);
  EXPECT_EQ(page.priceOfC(), 297);  // 297.5 is cut toward zero.
  EXPECT_EQ(page.gemTypeVector[1].boxA, 1);
  EXPECT_EQ(page.gemTypeVector[2].node, 3000);

  // A later answer carries only some keys, and its sites by node.
  page.update(json(R"({"hammer_num": 0})"));
  // The keys come in another order than the page's sites, so matching by position would swap the
  // two. Entries 2 and 3 of a list are the chests. Site 3000 is not named and keeps its zeros.
  page.updateGifts(json(R"({"2000": [0, 0, 0, -30], "1000": [0, 0, 1, -40]})"));
  // A zero that is sent must be stored; only a missing key leaves the old value.
  EXPECT_EQ(page.hammer_num, 0);
  EXPECT_EQ(page.tequan_free, 2);
  EXPECT_EQ(page.hammer_price, 7);
  EXPECT_EQ(page.gemTypeVector[0].boxA, 1);
  EXPECT_EQ(page.gemTypeVector[1].boxB, -30);
  EXPECT_EQ(page.gemTypeVector[2].boxB, 0);
}

TEST(GemFind, AJumpWordChoosesTheFirstTab) {
  EXPECT_EQ(GemUI::firstTab(""), GemUI::kFind);
  EXPECT_EQ(GemUI::firstTab("baoshi"), GemUI::kFind);
  EXPECT_EQ(GemUI::firstTab("baoshi_tanbao"), GemUI::kFind);
  EXPECT_EQ(GemUI::firstTab("baoshi_hecheng"), GemUI::kCompound);
  EXPECT_EQ(GemUI::firstTab("baoshi_xiangqian"), GemUI::kAdd);
  // An unknown ending falls back to the find tab, as an empty word does.
  EXPECT_EQ(GemUI::firstTab("baoshi_other"), GemUI::kFind);
}

}  // namespace
