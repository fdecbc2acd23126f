#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "platform/base/Loop.h"
#include "platform/text/TextField.h"
#include "support/StandinTest.h"
#include "support/ToolkitTest.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"
#include "view/scene/allianceBattle/InfoABPanel.h"
#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorBG.h"
#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorPlayer.h"
#include "view/scene/allianceBattle/cityInteriorShow/LoadPlayerData.h"
#include "view/scene/allianceBattle/rankAward/ABRankAwardGongxianUI.h"
#include "view/scene/allianceBattle/rankAward/ABRankAwardJifenUI.h"

namespace {

using CityInterior = ToolkitTest;

// Whether a text of the tree holds `text`, shown yet or still sliding in.
bool holdsText(const DisplayObject& object, const std::string& text) {
  if (const auto* field = dynamic_cast<const TextField*>(&object)) return field->text().find(text) != std::string::npos;
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) {
      if (holdsText(*child, text)) return true;
    }
  }
  return false;
}

// The figures load one after another, and the battle starts only once the last is in; a figure id that was not
// loaded wears the first figure, and a preloader disposed on the way never starts the battle.
TEST_F(CityInterior, FiguresLoadBeforeTheStartAndAStrangeIdWearsTheFirst) {
  int started = 0;
  LoadPlayerData figures([&] { ++started; });
  figures.load();
  EXPECT_EQ(started, 0);
  run("wait 100ms");
  EXPECT_EQ(started, 1);
  const auto first = figures.getCbigImages(std::to_string(ConfigManager::userIdList.front()));
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->getBitmapDataList("idle/").empty());
  EXPECT_NE(figures.getCbigImages(std::to_string(ConfigManager::userIdList.back())), first);
  EXPECT_EQ(figures.getCbigImages("1234567"), first);

  LoadPlayerData stopped([&] { ++started; });
  stopped.load();
  stopped.dispose();
  run("wait 100ms");
  EXPECT_EQ(started, 1);
}

// The battle starts behind its notice, once the last figure is in.
TEST_F(CityInterior, TheBattleStartsBehindANoticeOnceItsFiguresAreIn) {
  run("state {\"allianceBattle\": {\"phase\": \"battle\"}}");
  logIn();
  auto& scene = AllianceBattleScene::getInstance();
  scene.show(screen());
  // The sheet first, then the figures one a turn at the least.
  for (int turns = 0; turns < 100 && !scene.listPlayer(); ++turns) Loop::advance(1ms);
  ASSERT_TRUE(scene.listPlayer());
  EXPECT_FALSE(scene.control());
  EXPECT_TRUE(holdsText(*GameManager::gameBox, "Loading..."));
  run("wait 2s");
  EXPECT_TRUE(scene.control());
  EXPECT_FALSE(holdsText(*GameManager::gameBox, "Loading..."));
  scene.close();
}

// A figure steps 16 pixels a frame and stands within 15 of its target; points given while it walks wait until the
// point it walks to is reached; one walking out is gone when it arrives.
TEST_F(CityInterior, AFigureStopsShortOfItsTargetAndFinishesTheWalkUnderWay) {
  LoadPlayerData figures([] {});
  figures.load();
  run("wait 100ms");
  const auto figure = screen().addAt<CityInteriorPlayer>({0, 0}, InfoABCityMember(json("{uid: 5, zm_name: 'Ann'}")),
                                                         figures.getCbigImages("8080001"));
  figure->walkThrough({{100, 0}});
  run("wait 1s");
  EXPECT_EQ(figure->x(), 96);
  EXPECT_FALSE(figure->walking());
  figure->walkThrough({{-200, 0}});
  run("wait 125ms");  // Three frames: the target is taken, then two steps.
  figure->walkThrough({{300, 0}});
  run("wait 3s");
  EXPECT_EQ(figure->x(), 288);  // By 16s from 96 to -192 first, then right.
  figure->isover = true;
  figure->walkThrough({{250, 0}});
  run("wait 1s");
  EXPECT_FALSE(figure->parent());
}

// The far layer slides by 1500 - W while the view slides by 2000 - W; a window as wide as the far layer sees it
// stand still.
TEST(CityInteriorParallax, TheFarLayerSlidesSlower) {
  EXPECT_EQ(CityInteriorBG::farX(0, 1024), 0);
  EXPECT_EQ(CityInteriorBG::farX(-976, 1024), 476);
  EXPECT_EQ(CityInteriorBG::farX(-488, 1024), 238);
  EXPECT_EQ(CityInteriorBG::farX(-100, 1500), 0);
  EXPECT_EQ(CityInteriorBG::farX(-100, 1706), 0);
}

// The ranking's rows come in any order and stand by place as numbers; only the first eight places have an award icon.
TEST(CityBattleRanking, RowsStandByPlaceAndOnlyEightHaveAnIcon) {
  const InfoABAllEndAward award(
      json("{alliance_top_award: [{alliance_rank: '10', alliance_name: 'J'}, {alliance_rank: '9', alliance_name: 'I'}, "
           "{alliance_rank: 1, alliance_name: 'A'}], "
           "my_alliance: [{rank_in_alliance: '12', zm_name: 'L'}, {rank_in_alliance: '2', zm_name: 'B'}]}"));
  std::string alliances, members;
  for (const auto* row : ABRankAwardJifenUI::byPlace(award)) alliances += row->alliance_name;
  for (const auto* row : ABRankAwardGongxianUI::byPlace(award)) members += row->zm_name;
  EXPECT_EQ(alliances, "AIJ");
  EXPECT_EQ(members, "BL");
  EXPECT_EQ(ABRankAwardJifenUI::awardIcon(0), "assets/images/icon/equipments/60003021.swf");
  EXPECT_EQ(ABRankAwardJifenUI::awardIcon(7), "assets/images/icon/equipments/60001010.swf");
  EXPECT_EQ(ABRankAwardJifenUI::awardIcon(8), "");
}

}  // namespace
