/*
 * Checks how the rescue records read server JSON, which defaults they keep, and how
 * ChangeDataManager hands out lists it has already received. The manager is a singleton that is
 * replaced after dispose, and VoXiake::pet_rate is static, so the tests that touch them must clean
 * up after themselves.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/scene/rescuegirls/model/ChangeDataManager.h"
#include "view/scene/rescuegirls/model/VoXiake.h"

namespace {

using namespace rescuegirls;
using RescueRecords = SampleWorldTest;

Value json(const char* text) { return *Json::parse(text); }

// Owner 7 differs from uid 9, so the fighter is hired; equal ids make it the player's own. Skills
// are placed by pos_id, not by their order in the list, which leaves position 2 at zero and out of
// the hash.
TEST_F(RescueRecords, AFighterIsHiredWhenItsOwnerIsAnotherPlayerAndFillsOnlyItsGivenSkillPositions) {
  const auto hired = make<VoXiake>(json(R"({"owner_id": 7, "uid": 9, "system_npc_id": 1005, "cur_hp": "40", "hp": 80,
      "skill": [{"system_skill_id": 100401, "pos_id": 1}, {"system_skill_id": 100601, "pos_id": 3}]})"));
  EXPECT_TRUE(hired->isGY);
  EXPECT_EQ(hired->cur_hp, 40);
  EXPECT_EQ(hired->hp_all, 80);
  EXPECT_EQ(hired->skill_1, 100401);
  EXPECT_EQ(hired->skill_2, 0);
  EXPECT_EQ(hired->skill_3, 100601);
  EXPECT_FALSE(hired->skillListHash.contains(2));
  ASSERT_TRUE(hired->npcTb);

  // An update replaces the whole set: positions 1 and 3 are emptied although the new list does not
  // mention them.
  hired->updateSkill(json(R"([{"system_skill_id": 101601, "pos_id": 2}])"));
  EXPECT_EQ(hired->skill_1, 0);
  EXPECT_EQ(hired->skill_2, 101601);
  EXPECT_EQ(hired->skillListHash.size(), 1u);

  EXPECT_FALSE(make<VoXiake>(json(R"({"owner_id": 9, "uid": 9})"))->isGY);
  // A filled slot without health reads as fallen; an empty record is whole.
  EXPECT_EQ(make<VoXiake>(json(R"({"system_npc_id": 1005})"))->cur_hp, 0);
  EXPECT_EQ(make<VoXiake>()->cur_hp, 1);
}

// The share is added before the cut: 800 + 301 x 0.5 = 950.5 gives 950, and 500 + 101 x 1.5 =
// 651.5 gives 651. Without a pet the rate has no effect. The old rate is put back at the end
// because every fighter reads it.
TEST_F(RescueRecords, PowerAddsThePetsShareCutTowardZero) {
  const double before = VoXiake::pet_rate;
  VoXiake::pet_rate = 0.5;
  // The pet's power is attack x 3 + defence x 2 + hp / 4 + the rest: 240 + 40 + 20 + 1 = 301.
  const auto fighter = make<VoXiake>(
      json(R"({"power": 800, "pet": {"id": 1, "pet_id": 1, "attack": 80, "defense": 20, "hp": 80, "bone": 1}})"));
  EXPECT_EQ(fighter->petInfo->power, 301);
  EXPECT_EQ(fighter->allPower(), 950);
  VoXiake::pet_rate = 1.5;
  EXPECT_EQ(make<VoXiake>(json(R"({"power": 500})"))->allPower(), 500);
  fighter->petInfo->power = 101;
  fighter->power = 500;
  EXPECT_EQ(fighter->allPower(), 651);
  VoXiake::pet_rate = before;
}

// A missing rate must stay apart from a real one, hence -1, and position 0 is a valid value that
// marks a skill not bound to a position.
TEST_F(RescueRecords, ASkillKeepsItsDefaultsForMissingRateAndZeroPosition) {
  const VoSkill skill(json(R"({"system_skill_id": 100401, "position": 0})"));
  EXPECT_EQ(skill.rate, -1);
  EXPECT_EQ(skill.position, 0);
  EXPECT_EQ(skill.need_user_level, 1);
  EXPECT_EQ(VoSkill(json(R"({"rate": 3, "position": 2})")).position, 2);
}

// Both lists are parsed before anyone asks, so reqData answers at once and the listeners have to
// be in place before it is called. An empty answer still counts as arrived: diziHash then exists
// with no entries, while before any answer it is null.
TEST_F(RescueRecords, AListThatHasArrivedIsAnsweredInsideTheCallAndTheFirstSeedOfThePoolsCounts) {
  ChangeDataManager& cache = ChangeDataManager::getInstance();
  cache.parse(ChangeDataManager::GIRLSERVICE_SETPETINIT, json(R"({"pet": [{"id": 4, "pet_id": 2}]})"));
  cache.parse(ChangeDataManager::GIRLSERVICE_SETDIZIINIT, json("{}"));
  int pets = 0, disciples = 0;
  const auto owner = make<Object>();
  owner->listen(cache, ChangeDataManager::PET_INIT, [&] { ++pets; });
  owner->listen(cache, ChangeDataManager::DIZI_INIT, [&] { ++disciples; });
  cache.reqData(ChangeDataManager::GIRLSERVICE_SETPETINIT, {1, 0});
  cache.reqData(ChangeDataManager::GIRLSERVICE_SETDIZIINIT, {1});
  EXPECT_EQ(pets, 1);
  EXPECT_EQ(disciples, 1);
  ASSERT_TRUE(cache.diziHash);
  EXPECT_TRUE(cache.diziHash->empty());
  // The plain map and its pool hold separate records.
  EXPECT_NE(cache.petHash->at(4), cache.petPqHash->at(4));

  // The first call seeds the pools with disciple 5 and book 101; the second comes too late, so
  // disciple 6 is not added.
  cache.addStageOthers(json(R"([{"user_npc_id": 5}])"), json("[101]"), json(R"([{"system_skill_id": 100401}])"), {});
  cache.addStageOthers(json(R"([{"user_npc_id": 6}])"), {}, {}, {});
  EXPECT_TRUE(cache.diziPqHash->contains(5));
  EXPECT_FALSE(cache.diziPqHash->contains(6));
  EXPECT_TRUE(cache.xinfaPqHash->contains(101));

  // The flag is raised only to show that the next instance starts afresh. After dispose the old
  // reference serves for its address alone, and the final dispose leaves no lists to later tests.
  cache.isOnPk = true;
  cache.dispose();
  ChangeDataManager& next = ChangeDataManager::getInstance();
  EXPECT_NE(&next, &cache);
  EXPECT_FALSE(next.isOnPk);
  EXPECT_FALSE(next.diziHash);
  next.dispose();
}

}  // namespace
