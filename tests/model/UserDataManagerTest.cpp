/*
 * Drives the shared player model through logins, single-field updates and server answers, and
 * checks the values it ends with and the order in which it calls out. The fixture turns events and
 * port calls into words appended to `heard`, so an expected string is a trace of one action. Where
 * the server takes part, a test triggers the change and reads the result only after the loop has
 * settled.
 */
#include "model/UserDataManager.h"

#include "core/Lan.h"
#include "platform/base/Loop.h"
#include "support/SampleWorldTest.h"

namespace {

class ModelPlayer : public StandinTest {
 protected:
  // The model outlives every fixture: its listeners belong to an object that the fixture disposes (a dropped object
  // lives on to the end of the loop's turn), and its ports are wired back as they were, so that no later test calls
  // into a fixture that is gone.
  ModelPlayer() {
    listener->listen(player, UserDataManager::USER_UPDATE_EVENT, [this] { heard += "update "; });
    listener->listen(player, UserDataManager::EVENT_LEVEL_UP, [this] { heard += "level "; });
    listener->listen(player, UserDataManager::EVENT_UPDATE_TIPS, [this] { heard += "tips "; });
    player.ports.guideCheck.wire([this] { heard += "check "; });
    player.ports.guideJumpLevel.wire([this] { heard += "jump "; });
    player.ports.showLevelUp.wire([this](int level) { heard += concat("banner", level, " "); });
    // The key becomes the word in the trace; the text is checked here, since it leaves no mark
    // there.
    player.ports.showExpCapPrompt.wire([this](const std::string& text, const std::string& key) {
      EXPECT_EQ(text, Lan::t(1188));
      heard += key + " ";
    });
  }

  // Clears the trace last, so that a test hears only what its own calls cause and not what setting
  // the level announced.
  void startAtLevel(int level) {
    player.updateUserInfo(Value::object({{"id", 10001}, {"level", level}}));
    heard.clear();
  }

  ~ModelPlayer() override {
    listener->dispose();
    player.ports = wiredBefore;
  }

  SampleWorld world;
  UserDataManager& player = UserDataManager::getInstance();
  // Has to stand below `player`, which it copies from: members are initialised in the order of
  // their declaration, before the constructor's body wires the ports anew.
  const UserDataManager::Ports wiredBefore = player.ports;
  Ref<Object> listener = make<Object>();
  std::string heard;
};

TEST_F(ModelPlayer, ALoginFillsTheModel) {
  player.update(json(R"({"user_info": {"id": "7", "level": "30", "physical": 350, "title_id": "3", "silver": "5e9"},
                         "right_icon": [{"type": 1, "show_icon": 1}, {"type": 2}, {"type": "2"}], "tips": {"wenda": 1}})"));
  EXPECT_EQ(heard, "update check jump tips ");
  EXPECT_EQ(playerId(), 7);
  EXPECT_EQ(player.silver, 5e9);
  EXPECT_EQ(player.physical, 300);
  EXPECT_EQ(player.achievementName, "Terror of Bandits");
  EXPECT_EQ(player.infoTips.wenda, 1);
  player.updateRightIcon(1, 2);
  EXPECT_EQ(player.rightIconShowNum(), 3);
}

TEST_F(ModelPlayer, OnlyTheSamePlayerKeepsWhatALoginOmits) {
  // A login is taken for the same player only if both id and sid match. The first answer also
  // shows that a main_scene_type of 0 does not replace the 1 already held.
  const std::pair<const char*, bool> cases[] = {{R"({"user_info": {"id": 7, "sid": 1}, "main_scene_type": 0})", true},
                                                {R"({"user_info": {"id": 8, "sid": 1}})", false},
                                                {R"({"user_info": {"id": 7, "sid": 2}})", false}};
  for (const auto& [answer, keeps] : cases) {
    player.update(json(R"({"user_info": {"id": 7, "sid": 1, "alliance": 1}, "main_scene_type": 1,
                           "story_status": {"story_id": 1}})"));
    player.updateSingle(UserDataManager::TYPE_XIAHUN_RED, 1);
    player.update(json(answer));
    for (const int value : {player.alliance, player.main_scene_type, player.storyID, player.xiahunRed}) {
      EXPECT_EQ(value, keeps ? 1 : 0) << answer;
    }
  }
}

TEST_F(ModelPlayer, TypeKeysReachOnlyTheirFields) {
  for (const char* key : {"", "type_shoudan", "type_prestige"}) EXPECT_FALSE(player.updateSingle(key, 3)) << key;
  EXPECT_FALSE(player.updateSingleAdd("type_teampower", 3));
  EXPECT_EQ(heard, "");

  player.updateSingle("type_level", 20.7);
  EXPECT_EQ(heard, "level jump update ");
  EXPECT_EQ(player.level, 20);
  // 295 + 10 would be 305; the sum is held at 300, as the 350 of a login is.
  player.updateSingle("type_physical", 295);
  player.updateSingleAdd("type_physical", 10);
  EXPECT_EQ(player.getSingle("type_physical"), 300);
  player.updateSingleAdd("TYPE_PRESTIGE", -4);
  EXPECT_EQ(player.prestige, -4);
}

TEST_F(ModelPlayer, EarlyLevelsAreClimbedOneAnswerAfterTheOther) {
  startAtLevel(10);
  // The first answer leaves 1300 experience at level 11, enough for another climb, so a second
  // request follows; the second leaves 90 and ends the chain.
  server.answerNext("UserService.levelUpAuto",
                    json(R"({"result": 0, "content": {"user": {"level": 11, "exp": 1300}}})"));
  server.answerNext("UserService.levelUpAuto", json(R"({"result": 0, "content": {"user": {"level": 12, "exp": 90}}})"));
  player.updateSingleAdd("type_exp", 2300);
  EXPECT_EQ(heard, "");
  Loop::settle();
  EXPECT_EQ(heard, "level jump update banner11 jump level jump update update banner12 jump ");
  EXPECT_EQ(player.exp, 90);
  EXPECT_EQ(Value(sent("UserService.levelUpAuto")), json("[[10001], [10001]]"));
}

TEST_F(ModelPlayer, LaterExperienceStopsAtTwiceTheNeed) {
  startAtLevel(19);
  // Level 19 needs 3610 experience, so 99999 is cut to 7220 and the prompt is shown instead of a
  // level-up.
  player.updateSingle("type_exp", 99999);
  EXPECT_EQ(player.exp, 2 * 3610);
  EXPECT_EQ(heard, "exp_two update ");
}

TEST_F(ModelPlayer, ALevelWithoutARowNeitherCapsNorAsks) {
  for (const int level : {0, 500}) {
    startAtLevel(level);
    player.updateSingle("type_exp", 70);
    Loop::settle();
    EXPECT_EQ(player.exp, 70);
    EXPECT_EQ(heard, "update ");
  }
  EXPECT_TRUE(server.traffic().empty());
}

TEST_F(ModelPlayer, TheTeamPowerComesFromTheServer) {
  startAtLevel(50);
  player.requestTeamPowerPHP();
  Loop::settle();
  EXPECT_EQ(player.teamPower, 47857);
  EXPECT_EQ(heard, "update ");
}

TEST_F(ModelPlayer, ASkinForANewBuildingIsAdded) {
  player.changeCityImg(5, 1);
  player.changeCityImg(6, 2);
  // The second skin for building 5 replaces the first in place, so the list keeps two entries and
  // their order.
  player.changeCityImg(5, 9);
  ASSERT_EQ(player.mainCityArr.size(), 2u);
  EXPECT_EQ(player.mainCityArr[0].skin_id, 9);
  EXPECT_EQ(player.mainCityArr[1].skin_id, 2);
}

}  // namespace
