/*
 * Checks the formation rules on small hand-built models, and the scroller by playing drags on a
 * scene. The list tests pass OpenFormation objects to the listing functions and compare the
 * resulting ids in order. The guess test sends its data through a stored file and back; it sets
 * the global uid and server id first, since the file name is built from them.
 */
#include <gtest/gtest.h>

#include "../../gpu/GpuTest.h"
#include "core/ConfigManager.h"
#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"
#include "support/SampleWorldTest.h"
#include "view/scene/formation/model/CacheDataManger.h"
#include "view/scene/formation/model/OpenFormation.h"
#include "view/scene/formation/widgets/SVSimpleScroll3D.h"

namespace {

using FormationRules = SampleWorldTest;
using FormationScroller = GpuTest;

// A mainId of 0 marks a formation that assists no other.
Ref<OpenFormation> formation(int id, int type, int star = 0, int mainId = 0) {
  const auto made = make<OpenFormation>();
  made->id = id;
  made->type = type;
  made->star = star;
  made->main_id = mainId;
  return made;
}

std::vector<int> idsOf(const FormationList& list) {
  std::vector<int> ids;
  for (const auto& each : list) ids.push_back(each->id);
  return ids;
}

TEST_F(FormationRules, CardsSortAsTextAndDiscoveryEndsAtFifteen) {
  FormationList opened{formation(1, 3), formation(10, 5), formation(9, 5), formation(2, 5, 1), formation(3, 7)};
  opened[0]->is_open = true;
  // The open card 1 follows 1016, then higher types, then more stars. Ids of equal rank descend as
  // text, so 9 precedes 10.
  EXPECT_EQ(idsOf(listedFormations(opened)), (std::vector{1016, 1, 3, 2, 9, 10}));

  opened.resize(14, formation(4, 3));
  EXPECT_EQ(listedFormations(opened).front()->id, 1016);
  opened.push_back(formation(5, 3));
  EXPECT_EQ(listedFormations(opened).front()->id, 1);
}

TEST_F(FormationRules, OnlyFreeSmallFormationsAndTheSlotsOwnAssistAreOffered) {
  const FormationList opened{formation(1, 7),       formation(2, 3, 0, 1), formation(3, 5, 0, 1),
                             formation(4, 5, 0, 8), formation(5, 3),       formation(6, 5)};
  // 2 stays on offer although it has a main, and leads the list. 3 and 4 are taken, 1 is of type
  // 7, and the free 6 and 5 follow with the higher type first.
  EXPECT_EQ(idsOf(offeredAssists(opened, 1, 2)), (std::vector{2, 6, 5}));
}

TEST_F(FormationRules, AReplacedAssistTakesItsShareAlong) {
  OpenFormation main;
  main.effect.attack = 100;
  main.setAssist(2, {1001, ZFEffect{.attack = 10}}, 0.25);
  main.setAssist(2, {1002, ZFEffect{.attack = 30}}, 0.25);
  // The old share of 2.5 is taken off before the new 7.5 is added; otherwise this would be 110.
  EXPECT_EQ(main.effect.attack, 107.5);
  main.setAssist(2, {}, 0.25);
  EXPECT_EQ(main.effect.attack, 100);
}

TEST_F(FormationRules, GuessesMatchByKindAndKeepTheirFileFormat) {
  UserDataManager::getInstance().uid = 34567;
  for (const std::string server : {"12", "/../../x"}) {
    ConfigManager::Login_server_id = server;
    CacheDataManger cache;
    cache.parseCacheData();
    const FormationTb row(Value::object({{"id", 1003}, {"npc_1", 7}, {"npc_2", 8}, {"npc_3", 9}}));
    // Kind 8 is the row's npc_2, so both guesses of that kind land on key 1003_2 and the later one
    // replaces the first.
    EXPECT_EQ(cache.recordTry(row, {{8, 1, 2, "First", 5}, {7, 2}, {8, 3, 4, "Later", 6}}), 3);
    cache.updateItemData(2, true);
    cache.saveHash();

    cache.parseCacheData();
    ASSERT_EQ(cache.guessesFor(1003).size(), 1u) << server;
    cache.updateCache({make<DiziData>(Value::object({{"id", 2}}))});
    EXPECT_EQ(cache.guessesFor(1003).at(0).npc_id, 2);
  }
  // Server 12 and uid 34567 together give the 1234567 in the name, so this reads the first pass's
  // file.
  EXPECT_EQ(UserFile::getFile("formation_discovery1234567.tttmp")["hash"]["1003_2"],
            Value::object({{"dirty", false},
                           {"fid", 1003},
                           {"npc_pos", 2},
                           {"sys_npc_id", 8},
                           {"npc_id", 3},
                           {"npc_color", 4},
                           {"npc_name", "Later"},
                           {"npc_level", 6}}));
}

TEST_F(FormationScroller, GlidesInWholeStepsTowardsItsRange) {
  const auto content = make<CSprite3D>();
  scene->add<SVSimpleScroll3D>(Size{400, 145}, content, 200, true);
  run("drag 100,50 100,57\nwait 2s");
  EXPECT_NEAR(content->y(), 4, 0.01);  // Less than a step from the top.
  run("drag 100,100 100,70 100ms\nwait 3s");
  // A content height of 200 in a view of 145 leaves 55 to travel; the tolerance accepts stops from
  // -55.01 to -50.99.
  EXPECT_NEAR(content->y(), -53, 2.01);  // The fling would go further than the 55 that there are.
}

}  // namespace
