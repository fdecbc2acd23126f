/*
 * Checks that opening the road raises the shared frame rate to 36, closing it restores 24, and a
 * page given once does not carry over to the next opening.
 */
#include "platform/base/Loop.h"
#include "support/ToolkitTest.h"
#include "view/scene/yunbiao/YunbiaoScene.h"

namespace {

using RoadSceneTest = ToolkitTest;

TEST_F(RoadSceneTest, TheStageRunsFasterOnlyWhileTheRoadIsOpen) {
  YunbiaoScene& road = YunbiaoScene::getInstance();
  road.show(screen(), Value::object({{"page", 3}}));
  EXPECT_EQ(Loop::frameRate(), 36);
  EXPECT_EQ(road.page(), 3);
  road.close();
  EXPECT_EQ(Loop::frameRate(), 24);
  road.show(screen());
  EXPECT_EQ(road.page(), 0);
  road.close();
}

}  // namespace
