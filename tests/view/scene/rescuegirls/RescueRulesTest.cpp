/*
 * Checks the small rules of the rescue screens: loadouts, sorting, link texts, talk scripts, bar
 * widths and chapter counts. Nearly all are static functions that turn records or numbers into a
 * value, so no screen is opened. The fixture is used where a rule looks things up in the sample
 * world; the plain tests need their arguments only.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "ui/talk/TalkScript.h"
#include "view/scene/rescuegirls/common/BeautyTalk.h"
#include "view/scene/rescuegirls/common/RedBar.h"
#include "view/scene/rescuegirls/common/TxtMovie.h"
#include "view/scene/rescuegirls/drunkery/ChosePanelAlert.h"
#include "view/scene/rescuegirls/drunkery/ItemSkill.h"
#include "view/scene/rescuegirls/map/MapScene.h"
#include "view/scene/rescuegirls/map/pk/PkPanelAlert.h"
#include "view/scene/rescuegirls/model/VoXiake.h"
#include "view/scene/rescuegirls/yizhan/ZytPanel.h"

namespace {

using namespace rescuegirls;
using RescueRules = SampleWorldTest;

Value json(const char* text) { return *Json::parse(text); }

// Identity and stars come from the disciple, so rate 1 becomes 3 and must also survive toNpc. The
// book and the skill in position 2 belong to the slot and stay. A disciple brings no health of its
// own, so the fighter counts as whole with 1.
TEST_F(RescueRules, APlacedDiscipleBringsItsStarsAndKeepsTheFightersLoadout) {
  const auto fighter =
      make<VoXiake>(json(R"({"rate": 1, "xinfa": 101, "skill": [{"system_skill_id": 100401, "pos_id": 2}]})"));
  const VoNpc disciple(json(R"({"user_npc_id": 502, "system_npc_id": 1006, "rate": 3, "colors": 3, "level": 58})"));
  fighter->takeDisciple(disciple);
  EXPECT_EQ(fighter->rate, 3);
  EXPECT_EQ(fighter->toNpc()->rate, 3);
  EXPECT_EQ(fighter->user_npc_id, 502);
  EXPECT_EQ(fighter->cur_hp, 1);
  EXPECT_EQ(fighter->xinfa_id, 101);
  EXPECT_EQ(fighter->skill_2, 100401);
}

// Names are typed by players, so only the link's own tags may remain in the text. The separator
// stands between links and not after the last, so a single employer has none.
TEST_F(RescueRules, EmployersAreEscapedLinksToTheirIdsJoinedByCommas) {
  const std::string two = ZytPanel::employers(
      json(R"([{"uid": 7, "color": 4, "zm_name": "<b>Rook</b>"}, {"uid": 9, "color": 2, "zm_name": "Jay"}])"));
  EXPECT_NE(two.find("href='event:7'"), std::string::npos);
  EXPECT_NE(two.find("&lt;b&gt;Rook"), std::string::npos);
  EXPECT_EQ(two.find("<b>"), std::string::npos);
  EXPECT_NE(two.find("</a> , <a"), std::string::npos);
  EXPECT_EQ(ZytPanel::employers(json(R"([{"uid": 7, "zm_name": "Jay"}])")).find(" , "), std::string::npos);
  EXPECT_EQ(ZytPanel::employers(Value()), "");
}

// Hours never roll over into days: 259199 seconds, one short of three days, read 71h59min. Minutes
// are written even at zero.
TEST(RescueHall, GuardTimeLeavesOutEmptyHoursAndDropsSeconds) {
  const std::vector<std::string> units{"h", "min"};
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{59, "0min"}, {3600, "1h0min"}, {3661, "1h1min"}, {259199, "71h59min"}};
  for (const auto& each : cases) EXPECT_EQ(ZytPanel::guardTime(each.seconds, units), each.text) << each.seconds;
}

// The pet record has two ids: id is the player's own pet and pet_id its kind. The loadout's pet_id
// key carries the first, 71 and not 2.
TEST(RescueHall, TheLoadoutSendsThePetsInstanceAndZeroWithoutOne) {
  const auto fighter = make<VoXiake>(
      json(R"({"xinfa": 202, "pet": {"id": 71, "pet_id": 2}, "skill": [{"system_skill_id": 100601, "pos_id": 3}]})"));
  const Value kit = ZytPanel::loadout(*fighter);
  EXPECT_EQ(kit["pet_id"].toInt(), 71);
  EXPECT_EQ(kit["sys_xinfa_id"].toInt(), 202);
  EXPECT_EQ(kit["sys_skill_3"].toInt(), 100601);
  fighter->petInfo = nullptr;
  EXPECT_EQ(ZytPanel::loadout(*fighter)["pet_id"].toInt(), 0);
}

// The number is the chapter now reached, so those passed are one fewer: 7 gives 6 / 3 = 2. It
// stops at four, where chapter 16 would otherwise give 5.
TEST(RescueMap, EveryThirdChapterPassedFreesABeauty) {
  const std::pair<int, int> cases[] = {{1, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2}, {10, 3}, {13, 4}, {16, 4}};
  for (const auto& [hill, freed] : cases) EXPECT_EQ(MapScene::rescuedCount(hill), freed) << hill;
}

// Only chapters 3, 6, 9 and 12 can free someone, so 4 is empty for not being a third and 15 for
// lying past the fourth beauty. The closing line is joined with a bar, which is absent when there
// is none to add.
TEST_F(RescueRules, ABeautysBoxPlaysHerRowThenAClosingLine) {
  const std::string talk = MapScene::rescueTalk(3, {"@1005`right`Han`Well done."});
  EXPECT_NE(talk.find("Lean on me"), std::string::npos);  // Row 51, not the text used without it.
  EXPECT_NE(talk.find("|@1005`right`Han`Well done."), std::string::npos);
  EXPECT_EQ(MapScene::rescueTalk(6, {}).find('|'), std::string::npos);
  EXPECT_TRUE(MapScene::rescueTalk(4, {"closing"}).empty());
  EXPECT_TRUE(MapScene::rescueTalk(15, {"closing"}).empty());
}

// The greatest health comes first, and of the two at 500 the one at position 3 leads. The fallen
// fighter ends last although its position is the lowest.
TEST(RescueBattle, FightersLineUpByHealthThenByTheHigherPosition) {
  std::vector<Ref<VoXiake>> fighters;
  for (const char* each :
       {R"({"pos_id": 1, "cur_hp": 0})", R"({"pos_id": 2, "cur_hp": 500})", R"({"pos_id": 3, "cur_hp": 500})"})
    fighters.push_back(make<VoXiake>(json(each)));
  PkPanelAlert::sortFighters(fighters);
  EXPECT_EQ(fighters[0]->pos_id, 3);
  EXPECT_EQ(fighters[1]->pos_id, 2);
  EXPECT_EQ(fighters[2]->pos_id, 1);
}

// The width is 40 plus 200 times the share of health: 50 of 100 gives 140. Full health of zero is
// taken as 1, which avoids the division by zero and shows 1 of 0 as a full bar.
TEST(RescueCards, TheHealthWindowGrowsFromFortyToTwoHundredFortyAndCountsNoFullHealthAsOne) {
  EXPECT_EQ(RedBar::windowWidth(0, 100), 40);
  EXPECT_EQ(RedBar::windowWidth(50, 100), 140);
  EXPECT_EQ(RedBar::windowWidth(100, 100), 240);
  EXPECT_EQ(RedBar::windowWidth(1, 0), 240);
}

// Position 0 marks the free skill, the only one held to the limit: 120 is too much there but
// passes at position 2, and 100 still passes. At most seven pips can light, so an energy of 9
// shows 7.
TEST_F(RescueRules, AFreeSkillOverTheComprehensionLimitMayNotBePutOnAndItsPipsFollowItsEnergy) {
  const struct {
    const char* skill;
    bool tooMuch;
  } cases[] = {{R"({"position": 0, "need_smart": 120})", true},
               {R"({"position": 0, "need_smart": 100})", false},
               {R"({"position": 2, "need_smart": 120})", false}};
  for (const auto& each : cases)
    EXPECT_EQ(ItemSkill::needsTooMuch(VoSkill(json(each.skill))), each.tooMuch) << each.skill;
  EXPECT_EQ(ItemSkill::litPips(3), 3);
  EXPECT_EQ(ItemSkill::litPips(0), 0);
  EXPECT_EQ(ItemSkill::litPips(9), 7);
}

// Two disciples share grade 5; only their grades are checked, so the order between equals is left
// open.
TEST(RescueChooser, OwnDisciplesShowHighestGradeFirst) {
  std::vector<Ref<VoNpc>> own;
  for (const int grade : {2, 7, 5, 5}) {
    own.push_back(make<VoNpc>());
    own.back()->colors = grade;
  }
  ChosePanelAlert::sortByGrade(own);
  EXPECT_EQ(own[0]->colors, 7);
  EXPECT_EQ(own[1]->colors, 5);
  EXPECT_EQ(own[3]->colors, 2);
}

// A line starts with @ and an icon id or with # for the player; the first segment has neither and
// is dropped. Leading zeros do not matter, so 051 is 51. Only the word left puts a speaker on the
// left: an empty side and "up" both count as not left.
TEST_F(RescueRules, TalkLinesNameTheirSpeakerAndSkipTheRest) {
  const auto lines = readTalkScript("note`left`x|@051`left`Lan`Hello|#my``Me too|@3`up`Qiao`Hm");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].iconId, 51);
  EXPECT_TRUE(lines[0].isLeft);
  EXPECT_EQ(lines[0].text, "Hello");
  EXPECT_EQ(lines[1].text, "Me too");
  EXPECT_FALSE(lines[1].isLeft);
  EXPECT_FALSE(lines[2].isLeft);
  EXPECT_TRUE(readTalkScript("  ").empty());
  // Small ids such as 3 name a beauty's own picture, while 51 is looked up among the ordinary
  // busts.
  EXPECT_EQ(BeautyTalk::portraitPath(3), "assets/images/ui/rescuegirls/common/mv/mv_3_1.png");
  EXPECT_EQ(BeautyTalk::portraitPath(51), "assets/images/npc/busts/51.png");
}

// Text with spaces breaks at them and keeps each word whole. The Chinese text breaks after each
// character, which is three bytes in UTF-8, so the split must not go by bytes.
TEST(RescueBeauties, AColumnHoldsAWordALineOrElseACharacterALine) {
  EXPECT_EQ(TxtMovie::column("Freed after 3"), "Freed\nafter\n3");
  EXPECT_EQ(TxtMovie::column("第三章"), "第\n三\n章");
}

}  // namespace
