#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/ui/pet/PetUI.h"

namespace {

TEST(PetWindowTest, TheTutorialsPotentialPointOpensThePotentialTab) {
  drive::Journey journey;
  // The player stands at the tutorial's point on the pet button, which leads on to the potential tab.
  journey.run("state {\"login\": {\"guide\": 1082}, \"user_info\": {\"level\": 70}}\nstart player=veteran");
  journey.run("tap image:btn_animal\nwait 3s\nsee class:PetPotentialUI");
  EXPECT_EQ(GuideManager::getInstance().curPointID(), PetUI::kPotentialGuidePoint);
  journey.run("tap image:potential/兽丹培养1\nsent PetService.upPotential [$uid, 901, 1]\nwait 1s");
  EXPECT_NE(GuideManager::getInstance().curPointID(), PetUI::kPotentialGuidePoint);
}

TEST(PetWindowTest, ClosingAWindowOpenedByAJumpGoesBackWhereTheJumpCameFrom) {
  drive::Journey journey;
  journey.run("start player=veteran");
  SystemJumpManager::jump(make<InfoSystemJump>("chongshou_peiyang", Value(), make<InfoSystemJump>("duanzao")));
  journey.run("wait 3s\nsee class:PetTrainUI\ntap image:btn_close_up\nwait 3s\nsee class:ForgeUI\nsee-no class:PetUI");
}

TEST(PetWindowTest, JumpKeysNameTheirTabs) {
  EXPECT_EQ(PetUI::tabOfJump("chongshou"), PetUI::kLineup);
  EXPECT_EQ(PetUI::tabOfJump("chongshou_buzhen"), PetUI::kLineup);
  EXPECT_EQ(PetUI::tabOfJump("chongshou_peiyang"), PetUI::kTrain);
  EXPECT_EQ(PetUI::tabOfJump("chongshou_shouhun"), PetUI::kSoul);
  EXPECT_EQ(PetUI::tabOfJump("chongshou_else"), "");
}

}  // namespace
