#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"

namespace {

// The card of the chosen list moves to the left edge of the panel, in the panel's own measure: on a short screen,
// where the panel is scaled down, and on a large one, where a design pixel is more than one device pixel, it stands
// whole on the screen and clear of the list. The bets' claim buttons keep clear of the state beside them.
void checkBets(const std::string& screen) {
  drive::Journey journey;
  journey.run("start player=veteran screen=" + screen +
              "\ntap image:fwqWarBtn_\nwait 3s\ntap image:rewardBtn_\nwait 3s\ndrag 800,300 300,300\nwait 1s\n"
              "tap image:reWardItem_7\nwait 2s");
  const Rect stage{0, 0, GameManager::stageWidth, GameManager::stageHeight};
  const auto cards = legibility::pictures(Stage::get(), "reWardItem_7");
  const auto rows = legibility::pictures(Stage::get(), "img_guid9_top_1");
  ASSERT_EQ(cards.size(), 1u);
  ASSERT_FALSE(rows.empty());
  const Rect card = cards.front()->designBounds(), row = rows.front()->designBounds();
  EXPECT_EQ(card.intersected(stage), card);
  EXPECT_LE(card.right(), row.x);

  const auto claims = legibility::pictures(Stage::get(), "giftBtn_");
  std::vector<Rect> states;
  for (const TextField* label : legibility::labels(Stage::get())) {
    if (label->text() == "Done") states.push_back(legibility::textBox(*label));
  }
  ASSERT_EQ(claims.size(), 2u);
  ASSERT_EQ(states.size(), 2u);
  for (size_t i = 0; i < claims.size(); ++i) {
    const Rect claim = claims[i]->designBounds();
    EXPECT_LT(states[i].right(), claim.x);
    EXPECT_LE(claim.right(), row.right() + 0.5);
  }
}

TEST(TournamentRewardLists, TheChosenCardAndTheClaimsStandClearOnTheSmallestScreen) { checkBets("960x640"); }

TEST(TournamentRewardLists, TheChosenCardAndTheClaimsStandClearOnTheLargestScreen) { checkBets("2048x1536"); }

}  // namespace
