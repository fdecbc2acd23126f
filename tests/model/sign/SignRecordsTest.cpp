/*
 * Checks the records behind the sign-in screens: sale offers, claimed awards and chests on a
 * points track, with the small functions that deal cards and scale the progress bar. A record is
 * built from one answer and then changed by later answers or calls, and the tests follow it
 * through these steps.
 */
#include <gtest/gtest.h>

#include "model/sign/InfoNewSignShow.h"
#include "model/sign/InfoSignShow.h"
#include "support/StandinTest.h"
#include "view/ui/newSign/PaiProgressPanel.h"

namespace {

TEST(SignRecords, AnOfferEndsWithItsTimeOrItsPurchases) {
  InfoSignSale offer(json(R"({"sale_id": 3, "name": "Jade Charm", "price": 120, "num": 1, "last_time": 60})"));
  EXPECT_TRUE(offer.can_buy);
  // One purchase uses up the only unit though there is time left; count and time must both be
  // above 0.
  offer.bought();
  EXPECT_FALSE(offer.can_buy);
  EXPECT_FALSE(InfoSignSale(json(R"({"num": 2, "last_time": 0})")).can_buy);
  EXPECT_FALSE(InfoSignSale(json(R"({"num": 0, "last_time": 60})")).can_buy);
  // Up to six characters stay whole; a longer name keeps five and gets dots. Characters are
  // counted, not bytes, or the six Chinese ones, 18 bytes in UTF-8, would be cut.
  EXPECT_EQ(InfoSignSale::shortName("Pouch!"), "Pouch!");
  EXPECT_EQ(InfoSignSale::shortName("Pouches"), "Pouch...");
  EXPECT_EQ(InfoSignSale::shortName("玉佩玉佩玉佩"), "玉佩玉佩玉佩");
}

TEST(SignRecords, AClaimDescribesItsOwnAwardsAlone) {
  InfoSignShow state(json(R"({"info": {"days": 3, "max_total": 28}, "sale": [{"sale_id": 1}, {"sale_id": 2}]})"));
  EXPECT_EQ(state.sale_2.sale_id, 2);
  state.update(json(R"({"info": {"days": 4}, "award": {"days": [{"type": "user", "id": 1, "num": 5}],
                                                        "total_days": [{"type": "user", "id": 1, "num": 9}]}})"));
  EXPECT_EQ(state.days, 4);
  ASSERT_TRUE(state.award_total_drop);
  EXPECT_EQ(state.award_total_drop->front().num, 9);
  // An answer without total_days clears the earlier drop, so the 9 of the last claim is not shown
  // again.
  state.update(json(R"({"info": {"days": 5}, "award": {"days": []}})"));
  EXPECT_FALSE(state.award_total_drop);
  EXPECT_TRUE(state.award_drop.empty());
}

TEST(SignRecords, ChestsTakeTheirStretchAndTheNextOneNeedsMorePoints) {
  InfoNewSignShow state(json(R"({"info": {"draw_point": 60, "color": [60, 120, 200], "box_drop": [
      {"drop_id": 1, "can_point": 30}, {"drop_id": 2, "can_point": 60}, {"drop_id": 3, "can_point": 150},
      {"drop_id": 4, "can_point": 200}]}})"));
  std::vector<int> types;
  for (const auto& box : state.box_drop) types.push_back(box.boxType);
  // A chest belongs to the first stretch whose end lies above its points: 30 is below 60, but 60
  // already falls into the second. 200 lies below no end and gets 0.
  EXPECT_EQ(types, (std::vector{1, 2, 3, 0}));
  ASSERT_TRUE(state.getNextAwardBox());
  // The chest at 60 is passed over because the player has exactly 60 points; the next one must
  // need more.
  EXPECT_EQ(state.getNextAwardBox()->drop_id, 3);
  state.openAwardBox(3);
  EXPECT_EQ(state.box_drop[2].can_get, InfoSignBox::kClaimable);
  state.reInitDropBoxList();
  EXPECT_EQ(state.box_drop[2].can_get, InfoSignBox::kClosed);
  state.draw_point = 200;
  EXPECT_FALSE(state.getNextAwardBox());
}

TEST(SignRecords, TheTappedCardTakesTheDrawnGroupAndTheOthersKeepTheirOrder) {
  // The arguments are the tapped card and the drawn group: card 2 gets group 0, and groups 1 and 2
  // fill the rest in order.
  EXPECT_EQ(dealGroups(2, 0), (std::vector{1, 2, 0}));
  EXPECT_EQ(dealGroups(0, 0), (std::vector{0, 1, 2}));
  EXPECT_EQ(dealGroups(1, 2), (std::vector{0, 2, 1}));
  EXPECT_EQ(dealGroups(0, 1), (std::vector{1, 0, 2}));
}

TEST(SignProgress, LabelsFillAndWaterFollowThePoints) {
  EXPECT_EQ(newSign::labelColor(1, 10, 50), 0xABFF32u);
  EXPECT_EQ(newSign::labelColor(2, 10, 50), 0x9B825Bu);
  EXPECT_EQ(newSign::labelColor(0, 50, 50), 0xFF3B52u);  // Not below the points: still ahead.
  EXPECT_EQ(newSign::fillLength(0, 200, 834), 0);
  EXPECT_EQ(newSign::fillLength(100, 200, 834), 417);
  EXPECT_EQ(newSign::fillLength(100, 0, 834), 0);
  EXPECT_EQ(newSign::waterLevel(0, 200), 100);
  // The water stands at 100 when empty and at -7 when full, and points beyond the full mark carry
  // it further.
  EXPECT_EQ(newSign::waterLevel(200, 200), -7);
  EXPECT_LT(newSign::waterLevel(300, 200), -7);
}

}  // namespace
