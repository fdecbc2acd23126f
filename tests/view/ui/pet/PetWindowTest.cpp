#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"
#include "ui/grid9/GridBitmapShape.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/petList/PetListBox.h"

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

template <class Found>
void collect(const DisplayObject& object, std::vector<const Found*>& found) {
  if (!object.visible()) return;
  if (const auto* item = dynamic_cast<const Found*>(&object)) found.push_back(item);
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) collect(*child, found);
  }
}

// A pet card's texts, its last attribute row too, stand inside the card's frame: at the rows' first pitch the last one
// sat on the card's foot.
TEST(PetWindowTest, APetCardsRowsEndAboveItsFoot) {
  constexpr double kFrame = 12;  // The card's frame, from its edges in.
  drive::Journey journey;
  journey.run("start player=veteran\ntap image:btn_animal\nwait 2s\ntap image:lineup/换兽1\nwait 1s");
  std::vector<const PetListBox*> cells;
  collect(Stage::get(), cells);
  int cards = 0;
  for (const PetListBox* cell : cells) {
    if (!cell->infoPet()) continue;
    std::vector<const GridBitmapShape*> backgrounds;
    collect(*cell, backgrounds);
    ASSERT_FALSE(backgrounds.empty());
    // The card's background is the first of its stretched pictures.
    const Rect card = backgrounds.front()->designBounds();
    const double scale = card.width / backgrounds.front()->width();
    for (const TextField* label : legibility::labels(*cell)) {
      SCOPED_TRACE(label->text());
      const Rect text = legibility::textBox(*label);
      EXPECT_LE(text.bottom(), card.bottom() - kFrame * scale);
      EXPECT_GE(text.y, card.y + kFrame * scale);
    }
    ++cards;
  }
  EXPECT_GE(cards, 2);
}

}  // namespace
