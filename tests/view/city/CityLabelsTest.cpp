#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "drive/Screen.h"
#include "platform/data/Strings.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "view/scene/city/InfoMainCityPanel.h"
#include "view/scene/city/MainCityBuildType.h"
#include "view/scene/city/MainCityScene.h"
#include "view/scene/city/layers/CityBars.h"

namespace {

// Each building's name stands at its foot, wherever the city has been dragged or opens centred, so that a player
// finds it in the same place at every visit; only where the bars cut it there does it stand elsewhere, clear of them.
void expectLabelsAtTheirFeet(const std::string& when) {
  int seen = 0;
  for (const InfoMainCityBuild& record : InfoMainCityPanel::get().dataList) {
    for (const drive::Sight& sight : drive::find(concat("image:label/b", record.type, "_1"))) {
      ++seen;
      DisplayObject& label = *sight.object;
      const Point shown = label.position();
      if (shown == record.namePoint) continue;
      EXPECT_FALSE(CityBars::cutBeyondEnd(label, 0)) << "the label of " << record.type << " moved " << when;
      label.setPosition(record.namePoint.x, record.namePoint.y);
      EXPECT_TRUE(CityBars::cutBeyondEnd(label, 0))
          << "the label of " << record.type << " left its uncut foot " << when;
      label.setPosition(shown.x, shown.y);
    }
  }
  // Enough to judge: on the narrow screen the bars hide the names that they cut into, three or more still show.
  EXPECT_GE(seen, 3) << when;
}

TEST(CityLabels, StandAtTheirBuildingsFeetAtEveryVisit) {
  drive::Journey journey;
  journey.run("start screen=960x640\nwait 3s");
  expectLabelsAtTheirFeet("at the first view");
  // Back from the inn the city opens centred on it.
  journey.run("tap image:label/b1018_1\nwait 3s\nsee-no class:MainCityScene3D\nopen main\nwait 3s");
  expectLabelsAtTheirFeet("back from the inn");
  journey.run("drag 700,300 200,250\nrest");
  expectLabelsAtTheirFeet("dragged");
}

// How much of a shown name the screen's edge may cut: an end of it, never its top or foot, nor half of it.
constexpr double kEndPastTheEdge = 0.25, kLinePastTheEdge = 0.3;

void expectNoLabelHalfOffTheScreen(const std::string& when) {
  const Rect screen(0, 0, Stage::get().stageWidth(), Stage::get().stageHeight());
  for (const InfoMainCityBuild& record : InfoMainCityPanel::get().dataList) {
    for (const drive::Sight& sight : drive::find(concat("image:label/b", record.type, "_1"))) {
      const Rect whole = sight.object->boundsIn(nullptr);
      const double across = std::max(screen.x - whole.x, whole.right() - screen.right());
      const double down = std::max(screen.y - whole.y, whole.bottom() - screen.bottom());
      EXPECT_LT(across, whole.width * kEndPastTheEdge) << "the label of " << record.type << " " << when;
      EXPECT_LT(down, whole.height * kLinePastTheEdge) << "the label of " << record.type << " " << when;
    }
  }
}

}  // namespace

// The city opens centred on the building last opened, as far as the ground reaches: back from the celebrities' house
// on a 1024x768 screen the summit's name stood half above the screen's top. Whatever the screen cuts past an end
// gives way, as under the bars.
TEST(CityLabels, NoneStandsHalfOffTheScreenWhereTheCityOpensOnABuilding) {
  const int returns[] = {MainCityBuildType::MRT, MainCityBuildType::TM, MainCityBuildType::CJG};
  for (const char* screen : {"960x640", "1024x768", "1280x720", "2048x1536"}) {
    drive::Journey journey;
    journey.run(concat("start screen=", screen, "\nwait 3s"));
    for (const int building : returns) {
      MainCityScene::getInstance().clickBuildType = building;
      journey.run("open library\nwait 3s\nsee-no class:MainCityScene3D\nopen main\nwait 3s\nrest");
      expectNoLabelHalfOffTheScreen(concat("back from ", building, " at ", screen));
    }
  }
  MainCityScene::getInstance().clickBuildType = 0;  // The next test's city opens on its first view.
}

// A building's badge that the screen's side cuts shows whole along it: the inn's, dragged to the left edge, showed
// "x3" alone, its picture cut away. One wholly off the screen stays off.
TEST(CityBadges, ShowWholeWhereTheScreensSideCutsTheirBuilding) {
  for (const char* screen : {"960x640", "1024x768", "1280x720", "2048x1536"}) {
    drive::Journey journey;
    journey.run(concat("start screen=", screen, "\nwait 3s"));
    const Rect shown(0, 0, Stage::get().stageWidth(), Stage::get().stageHeight());
    int seen = 0;
    for (const char* drag : {"600,450 470,450", "600,450 500,450", "470,450 600,450", "300,450 700,450",
                             "600,450 300,450", "600,450 100,450"}) {
      journey.run(concat("drag ", drag, " 600ms\nwait 2s"));
      for (const drive::Sight& sight : drive::find("class:BubbleTip3D")) {
        const Rect whole = sight.object->boundsIn(nullptr);
        if (!whole.intersects(shown)) continue;
        ++seen;
        EXPECT_GE(whole.x, shown.x) << "a badge at " << whole.x << " after " << drag << " at " << screen;
        EXPECT_LE(whole.right(), shown.right())
            << "a badge to " << whole.right() << " after " << drag << " at " << screen;
      }
    }
    EXPECT_GT(seen, 0) << screen;
  }
}
