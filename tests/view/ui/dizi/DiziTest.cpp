/*
 * Covers the disciple screen at two levels. The rule tests fill the shared DiziDataManager by hand
 * and check bonuses, remarks and the order of slot choices. The screen tests drive the running
 * game through journey steps, with some server answers replaced, and then look at the same manager
 * or at what is shown. Several of them concern timing: an answer may arrive after another disciple
 * has been chosen or the screen has closed.
 */
#include <gtest/gtest.h>

#include "core/Lan.h"
#include "drive/Journey.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "support/SampleWorldTest.h"
#include "view/ui/dizi/NowDiziUI.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/role/DiziRemarks.h"
#include "view/ui/dizi/role/SlotChoices.h"
#include "view/ui/dizi/roster/DiziRoleListPanel.h"

namespace {

DiziDataManager& cache() { return DiziDataManager::getInstance(); }

// The manager is a singleton that outlives a test, so the destructor disposes of it; otherwise
// disciples and gear would carry over into the next test.
class DiziRules : public SampleWorldTest {
 protected:
  ~DiziRules() override { cache().dispose(); }

  // The system id is 1000 + id, so a condition naming '1002' means disciple 2. Position 0 is
  // outside the line-up.
  static Ref<InfoDiziNpc> addDizi(int id, int position, const std::string& fields = "level: 1") {
    const auto disciple = make<InfoDiziNpc>(json("{" + fields + "}").set("id", id).set("system_npc_id", 1000 + id));
    cache().DicDizis.add(id, disciple);
    cache().moveDizi(id, position);
    return disciple;
  }
  static void carry(int id, const std::string& body) {
    cache().DicDiziPlugin.add(id, make<InfoDiziNpcBody>(json(body)));
  }
};

// Disciple 2 is in the line-up and 3 is not. Conditions on disciples, gear, skills and rate are
// worked out from the cache, so '1002,1003' fails despite is_match '1,1'. Attribute, pet and
// xilian conditions go by is_match. Without a type all ids must match; with type 1 one is enough.
// The last case shows that one failed condition outweighs a met one for the same buff.
TEST_F(DiziRules, EveryKindOfConditionDecidesItsBonus) {
  addDizi(2, 2);
  addDizi(3, 0);
  carry(1, "{zhuangbei: {zhuangbei: [{sys_matter_id: 10001}]}, skill: {skill: [{system_skill_node: 1004}]}}");
  const std::pair<std::string, bool> cases[] = {
      {"match_dizi: [{buff_id: 9, id: '1002'}]", true},
      {"match_dizi: [{buff_id: 9, id: '1002,1003', is_match: '1,1'}]", false},
      {"match_dizi: [{buff_id: 9, id: '1002,1003', type: 1}]", true},
      {"match_dizi: [{buff_id: 9, id: '1002', type: 2}]", false},
      {"match_dizi: [{buff_id: 9}]", true},
      {"match_zhuangbei: [{buff_id: 9}]", false},
      {"match_zhuangbei: [{buff_id: 9, id: '10001,10002'}]", false},
      {"match_zhuangbei: [{buff_id: 9, id: '10001,10002', type: 1}]", true},
      {"match_skill: [{buff_id: 9, id: '1004'}]", true},
      {"match_skill: [{buff_id: 9, id: '1005', is_match: '1'}]", false},
      {"rate: 2, match_rate: [{buff_id: 9, id: '2'}]", true},
      {"rate: 1, match_rate: [{buff_id: 9, id: '2', is_match: '1'}]", false},
      {"match_attr: [{buff_id: 9, is_match: '1'}]", true},
      {"match_pet: [{buff_id: 9, is_match: '1'}]", true},
      {"match_xilian_1: [{buff_id: 9, is_match: '1'}]", true},
      {"match_xilian_2: [{buff_id: 8, is_match: '0'}, {buff_id: 9, is_match: '1'}]", true},
      {"match_pet_2: [{buff_id: 9, is_match: '0,1'}], match_attr: [{buff_id: 9, is_match: '1'}]", false},
  };
  for (const auto& [fields, inForce] : cases) {
    addDizi(1, 1, fields);
    EXPECT_EQ(cache().parseBuffByDiziID(1)[9], inForce) << fields;
    // Takes him out of the line-up again, so that the next case places a fresh disciple 1 at
    // position 1.
    cache().moveDizi(1, 0);
  }
  // The same condition as the first case, which held there; only the position differs.
  addDizi(1, 0, cases[0].first);
  EXPECT_FALSE(cache().parseBuffByDiziID(1)[9]) << "he must fight himself";
}

// The wording follows is_match rather than the line-up: disciple 3 is never added, yet '1,1' gives
// the text for a met condition. With type 1, a list with one match names the matching piece, and a
// list with none names them all, parted by "|".
TEST_F(DiziRules, RemarksTellMetFromInForce) {
  addDizi(2, 2);
  carry(1, "{zhuangbei: {zhuangbei: [{sys_matter_id: 10001}]}}");
  const std::pair<std::string, std::string> cases[] = {
      {"match_dizi: [{id: '1002,1003', is_match: '1,1'}]", "Let me fight beside (<font"},
      {"match_dizi: [{id: '1002,1003', is_match: '1,0'}]", "I long to meet (<font"},
      {"match_dizi: [{id: '1002,1003', is_match: '1,0', type: 1}]", "With <font"},
      {"match_zhuangbei: [{id: '10003,10001', is_match: '0,1', type: 1}]", "Bamboo Sword</font> feels"},
      {"match_zhuangbei: [{id: '10003,10004', is_match: '0,0', type: 1}]", "</font>|<font"},
      {"match_skill: [{id: '77', is_match: '0'}]", "If only we had"},
      {"match_rate: [{id: '1'}]", Lan::t(21102)},
      {"type: 1, match_dizi: [{id: '1002'}]", Lan::t(21104)},
  };
  for (const auto& [fields, part] : cases) {
    const std::string remarks = diziRemarks(*addDizi(1, 1, fields));
    EXPECT_NE(remarks.find(part), std::string::npos) << fields << " gave " << remarks;
    cache().moveDizi(1, 0);
  }
}

TEST_F(DiziRules, GearIsOfferedByPreferredSlotThenSuitThenLevel) {
  addDizi(1, 1, "level: 30");
  carry(1, "{zhuangbei: {zhuangbei: [{id: 1, sys_matter_id: 12001, matter_type: 3, position: 2}]}}");
  for (const Value& item : json(R"([{id: 2, sys_matter_id: 12002}, {id: 3, sys_matter_id: 12009},
                                    {id: 4, sys_matter_id: 12006}, {id: 5, sys_matter_id: 12014, suffix: 1},
                                    {id: 6, sys_matter_id: 12013}, {id: 7, sys_matter_id: 12002, refine_id: 32005}])")) {
    // The item is copied before its type is set, since the loop variable is const.
    cache().DicEquips.add(item["id"].toInt(), make<InfoDiziEquip>(Value(item).set("matter_type", 3)));
  }
  const SlotChoices choices(1, {SlotKind::Gear, 3, 2});
  std::string order;
  for (const SlotItem& item : choices.list()) order += concat(item.equip->id, choices.canTake(item) ? "" : "!", " ");
  // An exclamation mark means the piece cannot be taken. Such pieces keep their place in the
  // order: 6 and 5 stand before 4. The piece already worn leads, and of 7 and 2, which share an
  // item id, the refined one comes first.
  EXPECT_EQ(order, "1 6! 5! 4 7 2 3! ");
}

TEST_F(DiziRules, TheSlotsOwnSkillCountsAsFreeComprehension) {
  addDizi(1, 1, "smart: {used: 45, max: 50}");
  carry(1, "{skill: {skill: [{system_skill_id: 1, need_smart: 20, position: 1}]}}");
  for (const int need : {5, 25, 26})
    cache().DicSkills.add(need, make<InfoDiziSkill>(Value::object({{"need_smart", need}})));
  const auto order = [](int position) {
    const SlotChoices choices(1, {SlotKind::Skill, 0, position});
    std::string text;
    for (const SlotItem& item : choices.list())
      text += concat(item.skill->needSmart, choices.canTake(item) ? " " : "! ");
    return text;
  };
  // 50 - 45 leaves 5 free, and giving up the slot's own skill adds 20, so 25 can be afforded and
  // 26 cannot. Affordable skills come before the others, the dearer first.
  EXPECT_EQ(order(1), "20 25 5 26! ");
  // Slot 2 is empty and adds nothing: only the 5 is affordable, and the skill worn in slot 1 is
  // not offered.
  EXPECT_EQ(order(2), "5 26! 25! ");
}

TEST_F(DiziRules, AnIconIdCannotLeaveItsFolder) {
  for (const char* id : {"../x", "a/b", "a\\b"}) {
    const InfoDiziNpc disciple(Value::object({{"icon_id", id}}));
    // Joining both addresses checks two results at once: either one being filled would make the
    // text differ from "".
    EXPECT_EQ(disciple.getIconURL() + disciple.getBustsURL(), "") << id;
  }
}

// Opens the disciple screen before each test; journey is built before the constructor body that
// uses it runs.
class DiziScreen : public testing::Test {
 protected:
  DiziScreen() { run("start\nopen dizi\nwait 1500ms"); }
  void run(const std::string& steps) { journey.run(steps); }
  void loadFreeGear() { run("tap class:MsgLeftItem[0]\nwait 1s"); }

  drive::Journey journey;
};

TEST_F(DiziScreen, LateCarriedThingsAreKeptButNotDrawnOnAnotherDisciple) {
  run("tap image:tab_lineup_\ntap image:tab_role_");
  // Both calls run in one turn, so the answer for 104 comes when 101 is already the one shown. It
  // must be stored without being drawn.
  Loop::turn([] {
    cache().showDizi({104});
    cache().showDizi({101});
  });
  run("wait 1s\nsee-no image:role/icon_1");
  EXPECT_TRUE(cache().DicDiziPlugin.contain(104));
}

TEST_F(DiziScreen, AllOnFreesWhatItReplaces) {
  loadFreeGear();
  // The replaced answer has to be set before the tap that sends the request. It names one piece of
  // gear and no skill or xinfa.
  run(R"(answer LianGongService.allUp {"result":0,"content":{"npc":{"zhuangbei":{"zhuangbei":[{"id":511,"sys_matter_id":10006,"matter_type":1,"position":1}]}}}})");
  run("tap image:全装\nwait 1s");
  // Piece 501 gave way to 511: it is free again at position 0, while 511 leaves the free list. The
  // skill and xinfa missing from the answer become free too.
  EXPECT_EQ(cache().DicEquips.getValue(501)->position(), 0);
  EXPECT_FALSE(cache().DicEquips.contain(511));
  EXPECT_TRUE(cache().DicSkills.contain(100806));
  EXPECT_TRUE(cache().DicXinfas.contain(105));
}

TEST_F(DiziScreen, AllOffWithUnknownCarriedThingsLoadsTheFreeListsAgain) {
  loadFreeGear();
  // Without the record of what 101 carries, the manager cannot tell what comes free, so the lists
  // must be requested again.
  cache().DicDiziPlugin.remove(101);
  run("sent DiziService.getUnusedZhuangbei\ntap image:全卸\nwait 1s\nsent DiziService.getUnusedZhuangbei");
  EXPECT_TRUE(cache().DicEquips.contain(501));
}

TEST_F(DiziScreen, AllianceBonusesDoNotLingerAndTheHelpOpens) {
  // Disciple 102 has a bonus and 103 has none, so going from one tab to the next shows whether the
  // old figure is cleared.
  cache().findDizi(102)->alliance_attr = json("{hp: 777}");
  cache().findDizi(103)->alliance_attr = Value();
  run("tap image:zhenwei/tab_2\nsee \"+777\"\ntap image:zhenwei/tab_3\nsee-no \"+777\"");
  run("tap image:else/img_help\nwait 1s\nsee image:nowDizi/help\nshot dizi_help.png");
}

TEST_F(DiziScreen, AnEmptyRosterPointsToRecruitingAndIsAskedForAgain) {
  run(R"(answer DiziService.getUnfightDizi {"result":0,"content":{"dizi":[]}})");
  run("tap image:btn_others_\nwait 1s\nsent DiziService.getUnfightDizi\nsee \"0/10\"\nsee image:nowDizi/bg_tips");
  // Opening the roster a second time gives six entries, so an empty list must not be remembered as
  // already loaded.
  run("shot dizi_roster_empty.png\ntap image:selectPanelCloseBtn\ntap image:btn_others_\nwait 1s\nsee \"6/10\"");
}

TEST_F(DiziScreen, TheTrainingRosterAlsoOffersThoseWhoCheer) {
  int picked = 0;
  Loop::turn([&] { DiziRoleListPanel::open(RosterKind::Train, [&](const InfoDiziNpc& one) { picked = one.npcID; }); });
  // The name contains a tag on purpose: it must appear letter for letter and not be taken as
  // markup.
  run(R"(answer DiziService.getFormationDizi {"result":0,"content":{"dizi":[{"id":7,"colors":3,"icon_id":1005,"user_npc_name":"<b>Lin"}]}})");
  run("wait 1s\ntap image:助威阵\nwait 1s\nsee \"<b>Lin\"\nshot dizi_roster_cheering.png\ntap image:btn_train_");
  EXPECT_EQ(picked, 7);
}

TEST_F(DiziScreen, AnAnswerForAClosedScreenIsDropped) {
  // The request starts and the screen closes in the same turn, so the answer can only come
  // afterwards and must leave the cache empty.
  Loop::turn([] {
    cache().startInitData(DiziList::Others);
    NowDiziUI::getInstance().close();
  });
  run("wait 1s\nsent DiziService.getUnfightDizi");
  EXPECT_EQ(cache().DicDizis.length(), 0);
}

}  // namespace
