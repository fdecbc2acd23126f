/*
 * Checks two parts of the tavern's rows: a label that counts an age upwards once a second, and the
 * colour a name takes from its level. The label is followed by moving the loop's clock by hand, so
 * no real time passes.
 */
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "platform/base/Loop.h"
#include "platform/text/TextField.h"
#include "view/scene/voyage/drunkery/DrunkeryTimeCountUp.h"
#include "view/scene/voyage/drunkery/ItemRank.h"

namespace {

TEST(TavernRows, AgeCountsUpFromTheSharedSecondsOneASecond) {
  drive::Journey journey;
  journey.run("start until=toolkit");
  struct Case {
    int seconds;
    const char* shown;
    const char* next;
  };
  for (const Case& c :
       {Case{0, "00:00:00", "00:00:01"}, {3599, "00:59:59", "01:00:00"}, {360000, "100:00:00", "100:00:01"}}) {
    // 360000 seconds are 100 hours: the hours go on past two digits and do not wrap into days.
    const auto age = make<DrunkeryTimeCountUp>(c.seconds);
    const auto text = [&] { return age->childAt(0).as<TextField>()->text(); };
    EXPECT_EQ(text(), c.shown);
    Loop::advance(1s);  // On its own clock, with no voyage's countdown running.
    EXPECT_EQ(text(), c.next);
    Loop::advance(2min);
    EXPECT_NE(text(), c.next) << "it stood still";
    age->updateSec(c.seconds);
    EXPECT_EQ(text(), c.shown) << "a restart shows the given seconds again";
    // One second must add exactly one. A timer left running from before the restart beside a new
    // one would show two.
    Loop::advance(1s);
    EXPECT_EQ(text(), c.next) << "and counts on from them";
    age->dispose();
  }
}

TEST(TavernRows, NamesTakeTheirLevelsGradeColourAndNoLevelThePlainOne) {
  // The cases sit on both sides of the steps at 20, 60 and 90; level 0 stands for no level.
  const std::pair<int, const char*> cases[] = {{0, "#530E06"},  {19, "#5db10a"}, {20, "#005a8d"}, {59, "#005a8d"},
                                               {60, "#9933FF"}, {89, "#9933FF"}, {90, "#ff6204"}};
  for (const auto& [level, color] : cases) EXPECT_STRCASEEQ(ItemRank::nameColor(level).c_str(), color) << level;
}

}  // namespace
