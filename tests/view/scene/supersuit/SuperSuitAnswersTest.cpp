/*
 * Changes the player's choice while a furnace request is on its way, and checks that the answer is
 * booked for what was sent, not for what is chosen when it arrives. whileAsking() runs the change
 * at the moment the server side receives the request, between the sending and the answer. Both
 * tests take the same path into the scene, then compare the panel's choice with the data
 * singletons.
 */
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "model/UserDataManager.h"
#include "standin/Standin.h"
#include "view/scene/supersuit/model/HuoluData.h"
#include "view/scene/supersuit/model/StoneDataManger.h"
#include "view/scene/supersuit/model/SuperSuitDataManager.h"
#include "view/scene/supersuit/ronglu/CirclePanel_ronglu.h"
#include "view/scene/supersuit/zhuangbei/CirclePanel_zhuangbei.h"

namespace {

// Runs `meanwhile` while that request is on its way, as a player who acts before the answer comes.
void whileAsking(drive::Journey& journey, std::string request, std::function<void()> meanwhile) {
  // Returning no fault lets the request be answered as usual. The name and the action are captured
  // by value, since the hook runs after this function has returned.
  journey.standin().intercept([request, meanwhile](const std::string& name, Value&) -> std::optional<standin::Fault> {
    if (name == request) meanwhile();
    return std::nullopt;
  });
}

constexpr char kIntoAzureDragon[] = R"(start player=veteran
  open scene_supersuit
  wait 3s
  tap image:img1
  wait 2s
  tap image:img1
  wait 1s)";

TEST(FurnaceAnswers, AnInfusionIsBookedForThePieceSentThoughTheSlotHasChangedSince) {
  drive::Journey journey;
  journey.run(kIntoAzureDragon);
  journey.run("tap image:神兵炉升级/熔炉icon加号1\nwait 1s\ntap image:选择1[0]\nwait 1s");
  CirclePanel_zhuangbei& circle = CirclePanel_zhuangbei::getInstance();
  ASSERT_TRUE(circle.chosen());
  ASSERT_EQ(circle.chosen()->id, 7101);
  // Fetched before the request, as the group loses a piece when the answer is booked and its
  // indexes may shift.
  const auto other = (*SuperSuitDataManager::getInstance().zhuangbeiList())[0][1];

  whileAsking(journey, "FurnaceService.getSuit", [&] { circle.choose(other); });
  journey.run("tap image:装备加注/加注1\nwait 1s\nsee-no text:1000004");

  EXPECT_EQ(circle.chosen(), other);
  EXPECT_EQ(UserDataManager::getInstance().silver, 8000000 - 120000);
  EXPECT_EQ(StoneDataManger::getInstance().getValue("1_1"), 9);
  // The piece that was sent, 7101, is the one to leave the group, though `other` was in the slot
  // by then.
  const auto& first = (*SuperSuitDataManager::getInstance().zhuangbeiList())[0];
  EXPECT_TRUE(std::ranges::none_of(first, [](const auto& piece) { return piece->id == 7101; }));
}

TEST(FurnaceAnswers, AMeltRaisesTheFurnaceItNamedAndLeavesALaterPickInItsSlots) {
  drive::Journey journey;
  journey.run(kIntoAzureDragon);
  journey.run("tap image:装备加注/标题熔炉修炼02\nwait 1s\ntap image:神兵炉升级/自动1\nwait 1s");
  SuperSuitDataManager& data = SuperSuitDataManager::getInstance();
  // The list is keyed by index_id, so finding an entry by its id takes a search; a null Ref means
  // that there is none.
  const auto entryOf = [&data](int id) {
    for (const auto& entry : data.rlUpdateDic()->valueList()) {
      if (entry->id == id) return entry;
    }
    return Ref<InfoMatterFDZS>();
  };
  const auto vest = entryOf(7602);
  const auto spear = entryOf(7601);
  ASSERT_TRUE(vest && spear);
  // What the vest gives: its own experience, as its record on the server names it.
  int vestExp = 0;
  // Read before the melt, while the server's record still lists the vest.
  for (const Value& piece : journey.standin().currentPlayer().get("furnace.melt_pieces")) {
    if (piece["id"].toInt() == vest->id) vestExp = piece["exp"].toInt();
  }
  ASSERT_GT(vestExp, 0);
  const Ref<HuoluData> furnace = data.initInfo()->info[0];
  ASSERT_EQ(furnace->node, 1);
  const int expBefore = furnace->exp;

  CirclePanel_ronglu& circle = CirclePanel_ronglu::getInstance();
  circle.confirm({vest});
  whileAsking(journey, "FurnaceService.melting", [&] { circle.confirm({spear}); });
  journey.run("tap image:神兵炉升级/修炼1\nwait 1s\nsee text:1000017");

  // Only the vest's experience is added: the spear, picked while the request was out, stays in the
  // list and in the slots.
  EXPECT_EQ(furnace->exp, expBefore + vestExp);
  EXPECT_FALSE(data.rlUpdateDic()->contain(vest->index_id));
  EXPECT_TRUE(data.rlUpdateDic()->contain(spear->index_id));
  ASSERT_EQ(circle.selection().size(), 1u);
  EXPECT_EQ(circle.selection()[0], spear);
}

}  // namespace
