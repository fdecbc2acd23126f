/*
 * Checks the arithmetic of the boss's layered blood bar and the bookkeeping of the damage ranking,
 * without any screen. A ranking is first filled by takeList, which also returns the figures to
 * stand on the stage; later damage goes through RefreshRanking, and the player's own row is
 * reached by editMine. The helpers build rows whose order and damage are known, so expected places
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "view/scene/worldboss/BossBloodBar.h"
#include "view/scene/worldboss/BossRanking.h"

namespace {

// Outside the uids that rows() hands out from 100 up, so the player is in a list only when a test
// puts them there.
constexpr int kOwn = 1;

BossRankRow row(int uid, double damage) {
  BossRankRow entry;
  entry.uid = uid;
  entry.damage_num = damage;
  return entry;
}

// Gives a list already in ranking order: rows(3) is uids 100, 101, 102 with damage 3000, 2000,
// 1000.
std::vector<BossRankRow> rows(int count) {
  std::vector<BossRankRow> list;
  for (int i = 0; i < count; ++i) list.push_back(row(100 + i, 1000.0 * (count - i)));
  return list;
}

// A layer is the total divided by three, rounded down: 900 gives 300. Health of 601 fills two
// layers and leaves 1 in the third, while 600 ends exactly on an edge and shows two layers with
// the lower one full.
TEST(WorldBossLayers, EachLayerHoldsAThirdAndTheTopOneIsFullAtFullHealth) {
  struct Case {
    double current, total;
    int count;
    double filled, size;
  } cases[] = {
      {900, 900, 3, 300, 300},  // Full: the top layer full, not empty.
      {600, 900, 2, 300, 300},  // A layer's edge: the lower layer full.
      {601, 900, 3, 1, 300},    {0, 900, 1, 0, 300},
      {1000, 901, 3, 300, 300},                           // The remainder of a third counts into the top layer, full.
      {2, 2, 1, 2, 2},                                    // Below three hit points there is one layer.
      {0, 0, 1, 0, 0},          {6e9, 9e9, 2, 3e9, 3e9},  // Past 32 bits.
  };
  for (const auto& [current, total, count, filled, size] : cases) {
    const auto layers = BossBloodBar::layersOf(current, total);
    EXPECT_EQ(layers.count, count) << current << "/" << total;
    EXPECT_DOUBLE_EQ(layers.filled, filled) << current << "/" << total;
    EXPECT_DOUBLE_EQ(layers.size, size) << current << "/" << total;
  }
}

TEST(WorldBossRanking, OtherPlayersDamageMovesTheirRowOnly) {
  BossRanking ranking;
  BossRankRow own = row(kOwn, 10);
  own.rank = 0;
  ranking.takeList(rows(3), own, kOwn, 9);
  BossRankRow info = row(102, 5000);  // The last row passes the first, but is not reordered.
  ranking.RefreshRanking(info, kOwn);
  EXPECT_EQ(ranking.top()[2].damage_num, 5000);
  EXPECT_EQ(ranking.top()[0].uid, 100);
  // A stranger is not added even with more damage than the whole list and with room left in it.
  BossRankRow stranger = row(555, 99999);
  ranking.RefreshRanking(stranger, kOwn);
  EXPECT_EQ(ranking.top().size(), 3u);
}

TEST(WorldBossRanking, TheOwnDamageTakesThePlayerIntoAFullListAndRanksIt) {
  BossRanking ranking;
  BossRankRow own = row(kOwn, 500);
  own.rank = 0;
  ranking.takeList(rows(10), own, kOwn, 9);
  BossRankRow* mine = ranking.editMine();
  // Rows run from 10000 down to 1000. Five of them (10000 to 6000) stay above 5100, so the player
  // lands at index 5, which is rank 6, and the row of 1000 drops out to keep ten.
  mine->damage_num += 4600;  // 5100 passes the rows of 5000 and below.
  ranking.RefreshRanking(*mine, kOwn);
  ASSERT_EQ(ranking.top().size(), 10u);
  EXPECT_EQ(ranking.top()[5].uid, kOwn);
  EXPECT_EQ(ranking.top().back().damage_num, 2000);
  EXPECT_EQ(mine->rank, 6);

  // Damage of 10 is below the last row's 1000, so the full list keeps uid 109 and the player's
  // rank stays unset rather than becoming 0.
  BossRanking weak;
  BossRankRow low = row(kOwn, 10);
  weak.takeList(rows(10), low, kOwn, 9);
  weak.RefreshRanking(*weak.editMine(), kOwn);
  EXPECT_EQ(weak.top().back().uid, 109);
  EXPECT_FALSE(weak.mine()->rank.has_value());
}

TEST(WorldBossRanking, FiguresAreFourLeadersAndTheRankedPlayer) {
  BossRanking ranking;
  BossRankRow ranked = row(kOwn, 10);
  ranked.rank = 12;
  // With no leaders, a ranked player still gets a figure, made from the uid and the icon passed in
  // as 9.
  EXPECT_EQ(ranking.takeList({}, ranked, kOwn, 9), (std::vector<BossFigure>{{kOwn, 9}}));
  EXPECT_FALSE(ranking.hasList());  // The empty list kept nothing.

  auto leaders = rows(6);
  for (auto& each : leaders) each.zm_icon_id = 7;
  const auto figures = ranking.takeList(leaders, ranked, kOwn, 9);
  ASSERT_EQ(figures.size(), 5u);
  EXPECT_EQ(figures[3], (BossFigure{103, 7}));
  EXPECT_EQ(figures[4], (BossFigure{kOwn, 9}));

  // The player now stands among the first four, so no fifth figure is added for them.
  leaders[1].uid = kOwn;
  EXPECT_EQ(ranking.takeList(leaders, ranked, kOwn, 9).size(), 4u);
  BossRankRow unranked = row(kOwn, 0);
  unranked.rank = 0;
  EXPECT_TRUE(ranking.takeList({}, unranked, kOwn, 9).empty());
  // An empty list does not wipe the one kept earlier, though the figures returned are empty
  // because rank 0 counts as unranked.
  EXPECT_TRUE(ranking.hasList());
}

// Numbers may arrive as text, and 6000000000 exceeds 32 bits, so damage has to be read as a
// double. A missing rank must stay unset, distinct from a rank of 0.
TEST(WorldBossRanking, RowsReadWhatTheServerSends) {
  const auto list = BossRanking::rowsOf(
      *Json::parse(R"([{"uid": "5", "zm_name": "A", "damage_num": "6000000000", "rank": 3}, {"uid": 6}])"));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_DOUBLE_EQ(list[0].damage_num, 6e9);
  EXPECT_EQ(list[0].rank, 3);
  EXPECT_FALSE(list[1].rank.has_value());
}

}  // namespace
