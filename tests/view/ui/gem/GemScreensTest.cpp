/*
 * Jumps to the compound page with the forge as the way back, and expects the close button to lead
 * to the forge.
 */
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "view/game/systemJump/SystemJumpManager.h"

namespace {

TEST(GemScreens, CloseLeadsBackAlongTheJumpThatOpenedTheWindow) {
  drive::Journey journey;
  journey.run("start");
  SystemJumpManager::jump(make<InfoSystemJump>("baoshi_hecheng", Value(), make<InfoSystemJump>("duanzao")));
  journey.run(R"(wait 3s
    see class:GemCompoundPanel
    tap image:btn_close_up
    wait 2s
    see class:ForgeUI
    see-no class:GemUI)");
}

}  // namespace
