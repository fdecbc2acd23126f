/*
 * Checks the recruiting rules that rest on loosely coded server data: what a player left
 * unfinished, which dice may be shown for a result, and which heroes an edition lists. Ids arrive
 * as comma-separated text and areas as codes joined by bars, so splitting and pairing are tested
 * as much as the values.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/recruit/HeroCatalogue.h"
#include "model/recruit/NowRecruitBasicInfo.h"
#include "platform/data/Json.h"

namespace {

Value json(const char* text) { return *Json::parse(text); }

TEST(RecruitRules, ReadsWhatThePlayerLeftUnfinished) {
  const auto many = make<NowRecruitBasicInfo>(json(
      R"({"recruit": {"npc_id": "7,8,9", "special_buff_id": "101,102", "is_over": "1"}, "dizi_buff": {"8": [201]}})"));
  // The two lists are paired by position: hero 8 gets buff 102, and hero 9, with no partner, gets
  // 0. dizi_buff is looked up by the hero's id instead.
  ASSERT_EQ(many->continueData.size(), 3u);
  EXPECT_EQ(many->continueData[1].dizi_buff, std::vector{201});
  EXPECT_EQ(many->continueData[1].special_buff_id, 102);
  EXPECT_EQ(many->continueData[2].special_buff_id, 0);
  EXPECT_FALSE(many->waitingHero || many->unfinishedGame);

  const auto game = make<NowRecruitBasicInfo>(
      json(R"({"recruit": {"npc_id": "0", "is_over": "0", "level": 4, "times": 2}, "xiake_exchange": {"3": 150}})"));
  EXPECT_FALSE(game->waitingHero);
  ASSERT_TRUE(game->unfinishedGame);
  EXPECT_EQ(game->unfinishedGame->type, Soul::kOrange);
  EXPECT_EQ(game->unfinishedGame->times, 2);
  EXPECT_EQ(game->xiake_exchange[Soul::kPurple], 150);
  // Only key 3 was sent; the orange entry keeps its default of 300.
  EXPECT_EQ(game->xiake_exchange[Soul::kOrange], 300);

  EXPECT_EQ(DiceGame::read(json(R"({"resource": [1, 2, "3"]})")).prizes, (std::array{1, 2, 3}));
}

TEST(RecruitRules, DiceShowEverySumOfTheWinnersSideAndNoOther) {
  // Side 1 stands for sums of 3 to 10 and side 2 for 11 to 18. With is_win 1 the dice fall on the
  // side of sys, with 2 or 0 on that of user.
  const struct {
    const char* result;
    int lowest, highest;
  } cases[] = {{R"({"result": {"is_win": 1, "user": 2, "sys": 1}})", 3, 10},
               {R"({"result": {"is_win": 2, "user": 2, "sys": 1}})", 11, 18},
               {R"({"result": {"is_win": 0, "user": 1, "sys": 2}})", 3, 10}};
  for (const auto& [result, lowest, highest] : cases) {
    const DiceThrow thrown(json(result));
    std::set<int> sums, shown;
    // The rarest sums, 3 and 18, need three equal faces, one throw in 108 if the throws of a side
    // are equally likely, so 5000 draws all but surely meet them.
    for (int i = 0; i < 5000; ++i) {
      const DiceFaces faces = thrown.drawFaces();
      shown.insert(faces.begin(), faces.end());
      sums.insert(faces[0] + faces[1] + faces[2]);
    }
    EXPECT_EQ(shown, (std::set{1, 2, 3, 4, 5, 6})) << result;
    EXPECT_EQ(*sums.begin(), lowest) << result;
    EXPECT_EQ(*sums.rbegin(), highest) << result;
  }
}

TEST(RecruitRules, TheCatalogueMatchesWholeAreaCodes) {
  const Value rows = json(R"([{"npc_id": 1, "colors": 2, "area": "2|4"}, {"npc_id": 2, "colors": 2, "area": 2},
                              {"npc_id": 3, "colors": 2, "area": "10|14"}, {"npc_id": 4, "colors": 2, "area": 0},
                              {"npc_id": 5, "colors": 2, "area": "1"}, {"npc_id": 6, "colors": 2, "area": "3"}])");
  // Edition 10 looks for code 4, 5 for 1, 6 for 3 and 7 for 2; area 0 fits them all. The row 10|14
  // stays out although its text contains both 1 and 4.
  const std::pair<int, std::vector<int>> editions[] = {{10, {1, 4}}, {5, {4, 5}}, {6, {4, 6}}, {7, {1, 2, 4}}};
  for (const auto& [edition, expected] : editions) {
    std::vector<int> ids;
    for (const auto& entry : HeroCatalogue(rows.toList(), {}, edition).entries(2)) ids.push_back(entry.npc_id);
    EXPECT_EQ(ids, expected) << edition;
  }
}

}  // namespace
