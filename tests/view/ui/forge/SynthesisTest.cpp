/*
 * Checks the synthesis tab of the forge, first on a manager fed with parsed JSON and then on the
 * running game. The data tests cover the order of blueprints, the filter for what can be crafted
 * and the limit on fragments. The screen tests check that answers are applied while another tab is
 * open, that no materials linger from the previous recipe, and that jumps lead there and back.
 */
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "model/UserDataManager.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"
#include "view/ui/forge/synthesis/InfoSysnthesisManager.h"

namespace {

using Synthesis = SampleWorldTest;

// The forge manager it is built on is new and empty, so the results depend only on the JSON and
// the tables.
Ref<InfoSysnthesisManager> blueprintsOf(const char* content) {
  const auto manager = make<InfoSysnthesisManager>(make<InfoForgeManager>());
  manager->take(*Json::parse(content));
  return manager;
}

std::vector<int> products(const std::vector<Ref<InfoSynthesisItem>>& list) {
  std::vector<int> ids;
  for (const auto& blueprint : list) ids.push_back(blueprint->matterID);
  return ids;
}

// Progress is compared as text, highest first: "9.5" stands before "85" and "85" before "10",
// where numbers would put 85 first. 12009 is of matter type 3 and is not listed as equipment.
TEST_F(Synthesis, ListsByQualityThenByProgressAsTextAndFiltersWhatCannotBeCrafted) {
  const auto manager = blueprintsOf(R"({
    "progress": [{"matter_id": 10005, "matter_type": 1, "progress": 85},
                 {"matter_id": 11005, "matter_type": 2, "progress": 9.5},
                 {"matter_id": 10006, "matter_type": 1, "progress": 10, "type": 1},
                 {"matter_id": 11006, "matter_type": 2, "type": 1},
                 {"matter_id": 10007, "matter_type": 1, "type": 1},
                 {"matter_id": 12009, "matter_type": 3}],
    "user_matter": [{"id": 1, "progress_matter_id": 10005}, {"id": 2, "progress_matter_id": 99}],
    "dazao_matter": {"52002": 120, "52003": 10, "60006": 1, "52004": 19, "61006": 1}})");
  EXPECT_EQ(products(manager->getItemList(SynthesisKind::Equipment)), (std::vector{10007, 11005, 10005, 10006, 11006}));
  // One recipe is a unit short, and another has no row.
  EXPECT_EQ(products(manager->getItemList(SynthesisKind::Equipment, true)), (std::vector{10005, 10006}));
}

TEST_F(Synthesis, OffersNoMoreFragmentsThanCompleteTheProduct) {
  const struct {
    double progress, effect;
    // The limit is the missing progress divided by the effect, rounded up, but no more than are
    // owned: (100 - 0) / 30 gives 4, and (100 - 20) / 10 gives 8, cut to the 3 owned. An effect of
    // 0 must not be divided by; the whole stack is allowed.
    int owned, most;
  } cases[] = {{95, 10, 7, 1}, {0, 30, 5, 4}, {37.5, 2.5, 100, 25}, {20, 10, 3, 3}, {20, 0, 6, 6}};
  for (const auto& each : cases) {
    const InfoSynthesisItem blueprint(Value::object({{"progress", each.progress}}));
    const InfoSynthesisFragments stack(Value::object({{"effect", each.effect}, {"own_num", each.owned}}));
    EXPECT_EQ(blueprint.mostToFeed(stack), each.most) << each.progress << " + " << each.effect;
  }
}

TEST(SynthesisScreens, AnswersCountWhileAnotherTabIsOpen) {
  drive::Journey journey;
  journey.run(R"(state {"user_info": {"silver": 1000}}
    start
    open forge {"forgeUIType": "synthesis"}
    wait 2s
    tap image:tab_forge_up
    wait 1s)");
  const size_t unworn = forgeData().noMatterList.size();
  // Holding the Ref keeps the ring's blueprint alive after the manager drops it, so it can still
  // be asked about below.
  const auto ring = blueprintData().getItemList(SynthesisKind::Treasure).at(0);
  blueprintData().feed(ring, ring->fragmentsList.at(0), 3);
  blueprintData().sell(blueprintData().getItemList(SynthesisKind::Book).at(0));
  journey.run("wait 1s");
  // Three fragments complete the ring: it joins the unworn things and its blueprint goes. The sale
  // brings the silver from 1000 to 1500.
  EXPECT_EQ(forgeData().noMatterList.size(), unworn + 1);
  EXPECT_FALSE(blueprintData().holds(*ring));
  EXPECT_EQ(UserDataManager::getInstance().silver, 1500);
}

TEST(SynthesisScreens, ARecipeWithoutARowShowsNoMaterials) {
  // 10006 is shown first and has a recipe row, 10001 has none. Choosing the second must clear the
  // material and its count left by the first.
  drive::Journey().run(
      R"(state {"blueprints": [{"matter_id": 10006, "matter_type": 1, "type": 1}, {"matter_id": 10001, "matter_type": 1, "type": 1}]}
    start
    open forge {"forgeUIType": "synthesis"}
    wait 2s
    see "Star Steel"
    tap image:equipments/10001
    see-no "Star Steel"
    see-no "240/100")");
}

TEST(SynthesisScreens, LinksChooseTheKindAndTheBagLeadsBack) {
  drive::Journey journey;
  journey.run("start");
  // The inner jump is the way back: closing the bag must lead to synthesis with the book kind
  // chosen.
  SystemJumpManager::jump(make<InfoSystemJump>("beibao", Value(), make<InfoSystemJump>("duanzao_canpian_wugong")));
  journey.run(R"(wait 2s
    tap image:btn_close_up
    wait 2s
    see "Plum Blossom Manual"
    see image:small/btn_yunyou1
    see image:small/btn_hd1
    see image:small/btn_xy1)");
}

}  // namespace
