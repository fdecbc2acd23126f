#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "view/scene/pagoda/LeftPanel.h"
#include "view/scene/pagoda/LifePanel.h"
#include "view/scene/pagoda/PagodaScene.h"

namespace {

const LifePanel& hearts() { return PagodaScene::getInstance().leftPanel->lifePanel(); }

// Back from a lost fight that began with three lives: the third heart blinks out and ends empty.
TEST(PagodaLives, ALostLifeBlinksOutAndAGainedOneStays) {
  drive::Journey journey;
  journey.run(
      "start\nopen pagoda {\"data\": {\"type\": \"tower\", \"openPanleData\": {\"lastLeft\": 5, \"level\": 13, "
      "\"passed_npc_order\": 1}}, \"isWin\": false}\nwait 1s");
  EXPECT_EQ(PagodaScene::getInstance().lastLeft, 3);  // Stored at most 3.
  EXPECT_TRUE(hearts().isFull(0));
  EXPECT_TRUE(hearts().isFull(1));
  EXPECT_TRUE(hearts().isBlinking(2));
  journey.run("wait 3s");
  EXPECT_FALSE(hearts().isBlinking(2));
  EXPECT_FALSE(hearts().isFull(2));

  // A bought life: the heart gained blinks and stays full.
  PagodaScene::getInstance().setLastLeft(1);
  PagodaScene::getInstance().leftPanel->setLeftCount(2);
  PagodaScene::getInstance().leftPanel->updateLeftCount();
  EXPECT_TRUE(hearts().isBlinking(1));
  journey.run("wait 3s");
  EXPECT_TRUE(hearts().isFull(1));
  EXPECT_FALSE(hearts().isFull(2));
}

}  // namespace
