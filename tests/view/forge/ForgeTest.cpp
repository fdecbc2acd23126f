/*
 * Checks what a transfer between two pieces previews and warns of, and that the answer to a
 * refinement lands on the piece it was asked for. The first test compares pieces built from plain
 * values; the second plays the forge screen and presses the stage directly.
 */
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "drive/Screen.h"
#include "platform/display/Stage.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"
#include "view/ui/forge/transfer/TransferRules.h"

namespace {

Ref<InfoForgeMatter> piece(int systemId, int colors, const std::vector<int>& washes = {}) {
  const auto item = make<InfoForgeMatter>(Value::object({{"sys_matter_id", systemId}, {"colors", colors}}));
  item->matterTb->updateXilian(washes);
  return item;
}

TEST(Forge, ATransferFollowsTheTargetsLevelAndQuality) {
  using TransferRules::Warning;
  drive::Journey journey;
  journey.run("start until=toolkit");
  const auto source = piece(10005, 5, {3215, 3215, 3108});
  // The first digit of an id follows the target's colors: 3215 turns into 4215 for 6 and into 2213
  // for 4, where the ending 15 also drops to 13 while 08 stays. The last two rows differ only in
  // the target's own 2108, which is enough to lift the warning.
  const struct {
    Ref<InfoForgeMatter> target;
    std::vector<int> ids;
    int trend;
    Warning warning;
  } cases[] = {
      {piece(10006, 5), {3215, 3215, 3108}, 0, Warning::None},
      {piece(10007, 6, {4109}), {4215, 4215, 4108}, 20, Warning::TargetIsBetter},
      {piece(10004, 4), {2213, 2213, 2108}, -20, Warning::StarsAreCut},
      {piece(10004, 4, {2108}), {2213, 2213, 2108}, -20, Warning::None},
  };
  for (const auto& [target, ids, trend, warning] : cases) {
    std::vector<int> shown;
    for (const auto& attribute : TransferRules::preview(*source, *target)) {
      shown.push_back(attribute->id);
      EXPECT_EQ(attribute->tranferStatus, trend);
    }
    EXPECT_EQ(shown, ids);
    EXPECT_EQ(TransferRules::warning(*source->matterTb, *target->matterTb), warning);
  }
}

TEST(Forge, ALateAnswerReachesThePieceThatWasSentEvenAfterItsTabHasClosed) {
  drive::Journey journey;
  journey.run("start\nopen forge\nwait 2s");
  // Input with no turn of the loop in between, so that the answer is still on its way.
  const auto tapAtOnce = [](const std::string& target) {
    const Point at = drive::locate(target);
    Stage::get().pointerPressed(at);
    Stage::get().pointerReleased(at);
  };
  for (const char* distraction : {"class:ForgingEquipBox[2]", "image:tab_zy_up"}) {
    // Read anew each round, as the tap of the round before may have changed the current piece.
    const Ref<InfoForgeMatter> sent = forgeData().curEquip();
    const int step = sent->refineID;
    tapAtOnce("image:btn_forge_up");
    tapAtOnce(distraction);
    journey.run("wait 1s");
    EXPECT_EQ(sent->refineID, step + 1) << distraction;
  }
}

}  // namespace
