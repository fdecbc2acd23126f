/*
 * Drives the battle's state holder without a server or a screen. accept turns an answer into the
 * snapshot in infoPanel, countUpdate ticks its cooldowns, and applyPush changes it by numbered
 * messages and raises events, which Recorder notes in order. The pushes work on an accepted
 * snapshot, so accept comes first. infoWinInCity belongs to the class and not to one manager, so a
 * value left there would reach the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SampleWorldTest.h"
#include "view/scene/allianceBattle/InfoABManager.h"

namespace {

constexpr char kAnswer[] =
    "{state: 3, alliance_id: 7, start_cd: 1, sec: 2, "
    "all_city: {'1': {city_id: 1, city_state: 1, state_cd: 1, city_add_attr: 2900}, '3': {city_id: 3}}, "
    "top8_alliance: [{alliance_id: 7, battle_rank: '40', alliance_name: 'A'}, {alliance_id: 8, battle_rank: 90}], "
    "my_info: {city_id: 3, fight_cd: 1, attr_add: 1250}, "
    "all_member: {'3': [{uid: 1, power_point: 10}, {uid: 2, power_point: 30}]}}";

// Records the events the holder raises, in order.
struct Recorder {
  explicit Recorder(InfoABManager& manager) {
    for (auto type :
         {InfoABManager::EVENT_OUT_CITY, InfoABManager::EVENT_UPDATE_MY_INFO, InfoABManager::EVENT_DEFEND_SUCCESS,
          InfoABManager::EVENT_DEFEND_FAIL, InfoABManager::EVENT_CITY_NPC_CHANGE, InfoABManager::EVENT_ADD_GONGXIAN,
          InfoABManager::EVENT_UPDATE_CITY, InfoABManager::EVENT_UPDATE_ALLIANCE_LIST}) {
      // The closure keeps this recorder's address, so a Recorder must not be copied or moved while
      // it listens.
      owner.listen(manager, type, [this, type] { events.emplace_back(type.name); });
    }
  }
  Object owner;
  std::vector<std::string> events;
};

Value push(int type, const std::string& rest) { return json("{type: " + std::to_string(type) + ", " + rest + "}"); }

TEST(AllianceBattleState, TheSnapshotReadsPercentsAndRefusesAnotherPhaseOrAStrangeAlliance) {
  InfoABManager manager;
  ASSERT_TRUE(manager.accept(json(kAnswer)));
  const InfoABPanel& info = *manager.infoPanel;
  // Hundredths of a percent become whole percents with the rest dropped: 1250 gives 12, and 2900
  // gives 29.
  EXPECT_EQ(info.my_info.num_attr_add, 12);
  EXPECT_EQ(info.city(1)->num_city_add_attr, 29);
  EXPECT_EQ(info.num_max_add_attr, 0);  // No para.
  // The answer names just cities 1 and 3, yet the snapshot has five entries.
  EXPECT_EQ(info.all_city.size(), 5u);
  // The larger value comes first: rank 90 puts alliance 8 before alliance 7 with 40, and power 30
  // puts uid 2 before uid 1.
  EXPECT_EQ(info.getAllianceList().front()->alliance_id, 8);
  EXPECT_EQ(info.getMemberList(3).front().uid, 2);
  // Each refusal has a single cause: the first has a listed alliance but state 2, the second has
  // state 3 but an alliance missing from the list.
  EXPECT_FALSE(InfoABManager().accept(json("{state: 2, alliance_id: 7, top8_alliance: [{alliance_id: 7}]}")));
  EXPECT_FALSE(InfoABManager().accept(json("{state: 3, alliance_id: 9, top8_alliance: [{alliance_id: 7}]}")));
}

TEST(AllianceBattleState, ATickCountsEveryCooldownDownToZero) {
  InfoABManager manager;
  manager.accept(json(kAnswer));
  // sec starts at 2 and the other counts at 1, so the third tick shows that they stop at 0 and do
  // not go below.
  for (int i = 0; i < 3; ++i) manager.countUpdate();
  const InfoABPanel& info = *manager.infoPanel;
  EXPECT_EQ(info.my_info.fight_cd, 0);
  EXPECT_EQ(info.start_cd, 0);
  EXPECT_EQ(info.sec, 0);
  EXPECT_EQ(info.city(1)->state_cd, 0);
}

TEST(AllianceBattleState, PushesChangeTheSnapshotThenRaiseTheirEventsInOrder) {
  InfoABManager manager;
  manager.accept(json(kAnswer));
  Recorder recorder(manager);
  manager.applyPush(push(401, "info: 25"));
  EXPECT_EQ(manager.infoPanel->my_info.battle_rank, 25);
  // City 3 holds no uid 99, so its two members stay, yet the event is raised all the same.
  manager.applyPush(push(202, "city_id: 3, info: {uid: 99}"));
  manager.applyPush(push(201, "city_id: 4, info: {uid: 5}"));
  manager.applyPush(push(102, "info: [{alliance_id: 8, battle_rank: 100}]"));
  manager.applyPush(push(101, "city_id: 9, info: {city_id: 9}"));
  // This one push raises the last three events, after the player's city has gone from 3 to 0.
  manager.applyPush(push(501, "info: {city_id: 0}"));
  const InfoABPanel& info = *manager.infoPanel;
  EXPECT_EQ(info.getMemberList(3).size(), 2u);
  EXPECT_EQ(info.getMemberList(4).size(), 1u);
  EXPECT_EQ(info.alliance(7)->alliance_name, "A");  // Left out of the list: kept.
  EXPECT_EQ(manager.idCityUpdate, 9);
  EXPECT_EQ(info.my_info.prev_city_id, 3);
  EXPECT_EQ(info.my_info.city_id, 0);
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"event_add_gongxian", "event_city_npc_change", "event_city_npc_change",
                                      "event_update_alliance_list", "event_update_city", "event_out_city",
                                      "event_update_my_info", "event_defend_success"}));
}

TEST(AllianceBattleState, AWonCityWaitsSilentlyAndALostOneIsNotAppliedAfterALaterReplay) {
  InfoABManager manager;
  manager.accept(json(kAnswer));
  Recorder recorder(manager);
  // The win's cooldown is applied at once, but the player's city stays 3 and the win is kept aside
  // in infoWinInCity.
  manager.applyPush(push(901, "info: {city_id: 1, fight_cd: 7, add_city_attr_cd: 4}"));
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_EQ(manager.infoPanel->my_info.fight_cd, 7);
  EXPECT_EQ(manager.infoPanel->my_info.city_id, 3);
  EXPECT_EQ(InfoABManager::infoWinInCity["city_id"].toInt(), 1);
  // The city falls: the win kept for the way back from a replay goes with it.
  manager.applyPush(push(502, "info: {city_id: 0}"));
  EXPECT_TRUE(manager.infoAttackInCity.isNull());
  EXPECT_TRUE(InfoABManager::infoWinInCity.isNull());
  manager.applyPush(push(901, "info: {city_id: 2}"));
  manager.clearAttackInCity();  // As before each fight.
  EXPECT_TRUE(InfoABManager::infoWinInCity.isNull());
}

}  // namespace
