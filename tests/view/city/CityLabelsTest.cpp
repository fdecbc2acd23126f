#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "drive/Screen.h"
#include "platform/data/Strings.h"
#include "platform/display/DisplayObject.h"
#include "view/scene/city/InfoMainCityPanel.h"

namespace {

// Each building's name stands at its foot, wherever the city has been dragged or opens centred, so that a player
// finds it in the same place at every visit; where the bars cover it, he drags the city.
void expectLabelsAtTheirFeet(const std::string& when) {
  int seen = 0;
  for (const InfoMainCityBuild& record : InfoMainCityPanel::get().dataList) {
    for (const drive::Sight& sight : drive::find(concat("image:label/b", record.type, "_1"))) {
      ++seen;
      EXPECT_EQ(sight.object->position(), record.namePoint) << "the label of " << record.type << " " << when;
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

}  // namespace
