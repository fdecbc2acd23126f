/*
 * Plays the icons, tooltips and award pop-ups on a running game: a test puts boxes on a shared
 * screen sprite, feeds the journey a script of taps and waits, and checks what can be seen. Sizes,
 * positions and balances, which the script does not judge, are read from the objects themselves.
 * Awards leave their mark as silver in UserDataManager and as ids in the friends list, which
 * AwardDropPanel::makeFriends fills. An index in square brackets in a script counts from zero, so
 * [3] asks for a fourth match.
 */
#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/scene/SystemEventManager.h"
#include "drive/Journey.h"
#include "model/UserDataManager.h"
#include "model/celebrity/InfoMingrenSkill.h"
#include "model/celebrity/InfoMingrenSkillTips.h"
#include "model/drop/RGetDropItem.h"
#include "model/item/InfoTaozhuang.h"
#include "model/pet/InfoPet.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/award/ItemShow.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/icon/ItemMatterEquipBox.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/icon/ItemSkillIDBox.h"
#include "ui/icon/ItemXinfaIDBox.h"
#include "ui/icon/TequanIcon.h"
#include "ui/icon/head/CNPCHead.h"
#include "ui/icon/head/CNPCHead2.h"
#include "ui/icon/head/ItemNpcIDBox.h"
#include "ui/icon/head/NpcColorBox.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/tips/CTips.h"
#include "ui/tips/actions/TipsUseNumPanel.h"
#include "ui/tips/disciple/TipsDizi.h"
#include "ui/tips/disciple/TipsDiziTeji.h"
#include "ui/tips/item/MatterTipsData.h"
#include "ui/tips/item/TipsMatter.h"
#include "ui/tips/pet/TipsPetInfo.h"
#include "ui/tips/skill/TipsSkillBasic.h"
#include "ui/tips/skill/TipsSkillStudy.h"
#include "ui/tips/skill/TipsXinfaElement.h"
#include "ui/tips/small/BuffTipsData.h"
#include "ui/tips/suit/TipsTaozhuang.h"
#include "ui/tips/suit/TipsTaozhuangElement.h"
#include "view/scene/city/StoryResumer.h"
#include "view/ui/BasicUI.h"

namespace {

constexpr int kSword = 10005, kBun = 50001, kShard = 70005, kSkill = 100603;

// The members are built in the order of their declaration and destroyed in the reverse, so the
// journey is ready before the constructor body runs its first script, and it outlives the
// reference to the screen.
class IconsTest : public testing::Test {
 protected:
  IconsTest() {
    journey.run("start");
    screen = GameManager::gameBox->add<RSprite>(true);
    screen->graphics().fillRect({0, 0, 1024, 768}, 0xE8DCC0);
    // Zeroed after the start script, so that a balance read in a test is the plain sum of what
    // that test credited.
    UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_SILVER, 0);
    // Each report replaces the one before it, so a test reads the ids of the latest call and not a
    // running list.
    AwardDropPanel::makeFriends.wire([this](const std::vector<int>& ids) { friends = ids; });
  }

  // The second of waiting ahead of the steps lets whatever the test has just set going settle
  // before it is judged. It adds to the times written in a script: a run of "wait 60s" takes 61
  // seconds.
  void run(const std::string& steps) { journey.run("wait 1s\n" + steps); }
  void tapAt(const std::string& point) { run("tap " + point + "\nwait 1s"); }
  static double silver() { return UserDataManager::getInstance().getSingle(UserDataManager::TYPE_SILVER); }

  // Gives the sword what a tip can show beyond its table row: refining, washes, gems, a suffix and
  // a special buff. The washes are a parameter because the star counts in the tips depend on them.
  static Ref<MatterTb> suitSword(std::vector<int> washes = {3212, 3111}) {
    const auto sword = getTb<MatterTb>(kSword);
    sword->updateRefine(30037);
    sword->updateXilian(std::move(washes));
    sword->updateGEM({4020005, 0, -1, -1, -1, -1});
    sword->suffix = 1;
    sword->special_buff = 301;
    return sword;
  }

  // Covers the corner of the screen with something that opens the tip, and taps it.
  void openTip(TipsFactory factory) {
    // The anchor stays on the screen after the call, so a later tap at 20,20 opens the tip again
    // through the same factory. A further openTip lays its own anchor above the earlier ones.
    const auto anchor = screen->add<RSprite>(true);
    anchor->graphics().fillRect({0, 0, 40, 40}, 0);
    anchor->setTipsFun(std::move(factory));
    tapAt("20,20");
  }

  drive::Journey journey;
  Ref<RSprite> screen;
  std::vector<int> friends;
};

// Both pop-ups are asked for at once, but the second stays out of sight until the first is closed.
// Silver is credited by the call to show, while the new friend is reported only when the pop-up
// that names them has closed.
TEST_F(IconsTest, PopUpsCreditAtOnceQueueAndStayOpenUnderTheirTooltips) {
  int closes = 0;
  const auto first =
      CAwardShow::show({{"user", 1, 123456}, {"matter", kBun, 3}, {"skill", kSkill, 1}, {"other", 710, 5}},
                       {.onClose = [&] { ++closes; }});
  const auto second = CAwardShow::show({{"teacher_1", 3001, 1}}, {.txt = "You have met {1}."});
  EXPECT_EQ(silver(), 123456);
  EXPECT_EQ(first->frameSize(), Size(738, 360));
  EXPECT_EQ(second->frameSize().width, 400);
  // The four drops give cells 0 to 3, and 123456 silver is shortened to 123K. Tapping one cell and
  // then another must swap the tooltip, TipsMatter giving way to TipsOther, without closing the
  // pop-up beneath.
  run(R"(shot award.png
      see class:ItemShow[3]
      see "Steamed Bun"
      see "River Splitting Spear"
      see "123K"
      see-no "You have met"
      tap class:ItemMatterTbBox[1]
      wait 1s
      see class:TipsMatter
      tap class:ItemDropDataBox
      wait 1s
      see class:TipsOther
      see-no class:TipsMatter)");
  EXPECT_EQ(closes, 0);
  // One tap outside is enough even with a tooltip open: the first pop-up closes, and the second
  // comes up with {1} in its text filled in.
  tapAt("5,5");
  run("see \"You have met\"\nsee-no \"{1}\"\nshot award_single.png");
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(friends.empty());
  tapAt("5,5");
  run("see-no class:CAwardShow");
  EXPECT_EQ(friends, std::vector{3001});
  // Closing must not credit the silver a second time.
  EXPECT_EQ(silver(), 123456);
}

TEST_F(IconsTest, ButtonsOfAPopUpEachActOnce) {
  const DropList drops{{"user", 1, 10}, {"teacher_1", 3001, 1}};
  DropList accepted;
  // This form credits nothing by itself: it hands the list back to onOk and leaves silver and
  // friends untouched. The tap at 5,5 does not close it either, or there would be no OK button
  // left to tap.
  EXPECT_EQ(CAwardShow::AwardShowOK(drops, {.onOk = [&](const DropList& list) { accepted = list; }})->frameSize(),
            Size(482, 270));
  tapAt("5,5");
  tapAt("image:btn_ok_up");
  EXPECT_EQ(accepted, drops);
  EXPECT_EQ(silver(), 0);
  EXPECT_TRUE(friends.empty());

  int closes = 0;
  CAwardShow::show(drops, {.onClose = [&] { ++closes; }, .isClose = true});
  tapAt("image:btn_alert_close");
  EXPECT_EQ(closes, 1);

  ConfigManager::areaLan = kAreaKorea;
  // In this area the pop-up is left through its own button. The tap outside has to leave it
  // standing, since the script still finds that button afterwards.
  CAwardShow::show(drops, {.onClose = [&] { ++closes; }});
  tapAt("5,5");
  run("see-no text:1047\ntap image:btn_go_award_1\nwait 1s\nsee-no class:CAwardShow");
  EXPECT_EQ(closes, 2);
  // An empty list opens no pop-up, and the returned reference is empty, so a caller has to test it
  // before use.
  EXPECT_FALSE(CAwardShow::show({}));
}

TEST_F(IconsTest, FloatingAwardsCreditWithOrWithoutTheirLines) {
  // The last argument turns the floating line off but not the credit: these 7 silver are part of
  // the 12 expected at the end.
  AwardDropPanel::showAward({{"user", 1, 7}}, "", false);
  run("see-no \"Silver\"");
  // One of the three amounts counts: gold is zero, and exp is not among those counted here.
  EXPECT_EQ(AwardDropPanel::showUserAward(Value::object({{"silver", 5}, {"gold", 0}, {"exp", 9}})), 1);
  AwardDropPanel::showAward({{"matter", kBun, 2}, {"matter", 1, 1}, {"teacher_1", 3001, 1}});
  run("see \"Silver +5\"\nsee \"Received Steamed Bun x2\"");
  EXPECT_EQ(silver(), 12);
  EXPECT_EQ(friends, std::vector{3001});
}

// A balance goes by one name: the float of a credited drop, the line of an award's amounts and the drop's own record,
// as the bag and the pop-up's cells show it, all say the same.
TEST_F(IconsTest, EveryBalanceIsNamedAlikeByItsFloatsAndItsRecord) {
  // The amount grows with each field, and the second float adds 50, so silver looks for +11 and
  // +61 and credit for +12 and +62. A line still floating from an earlier step therefore can't
  // satisfy a later check.
  int amount = 10;
  for (const char* field : {"silver", "credit", "gold", "physical", "action_exp", "social_exp"}) {
    SCOPED_TRACE(field);
    const Value award = Value::object({{field, ++amount}});
    const DropList drops = AwardDropPanel::userDrops(award);
    ASSERT_EQ(drops.size(), 1u);
    const auto record = RGetDropItem::getDropItem(drops.front());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with the name.
    EXPECT_EQ(record->text.rfind(record->name, 0), 0u) << record->text;
    AwardDropPanel::showUserAward(award);
    run(concat("see \"", record->name, " +", amount, "\""));
    AwardDropPanel::showAward({{drops.front().type, drops.front().id, amount + 50}});
    run(concat("see \"", record->name, " +", amount + 50, "\""));
  }
}

// The same award is given on both sides of the limit. At level 19 it floats as lines, at 20 it
// opens a pop-up with two cells, and either way its 30 silver, written as a string in the answer,
// is credited once: 30, then 60.
TEST_F(IconsTest, AStoryAwardFloatsBelowLevelTwentyAndPopsUpFromThere) {
  const Value award =
      *Json::parse(R"({"user": {"silver": "30"}, "drop": [{"type": "matter", "id": 50001, "num": 2}]})");
  UserDataManager::getInstance().level = 19;
  StoryResumer::storyAwardFun(award, true);
  run("see \"Silver +30\"\nsee-no class:CAwardShow");
  EXPECT_EQ(silver(), 30);
  UserDataManager::getInstance().level = 20;
  StoryResumer::storyAwardFun(award, true);
  run("see class:ItemShow[1]");
  EXPECT_EQ(silver(), 60);
}

TEST_F(IconsTest, ACellInANarrowFrameKeepsItsNameWholeWithinIt) {
  // As on the inn shop's cards: the name ends well short of the cell's own width.
  constexpr double kRight = 200;
  struct Case {
    int id;
    int lines;
  };
  for (const Case& c : {Case{52001, 1}, Case{50001, 2}, Case{51001, 2}}) {
    const auto item = RGetDropItem::getDropItem(c.id, "matter", 2);
    const auto cell = screen->addAt<ItemShow>({20, 20}, item, 5, 1, true);
    // The limit is in the cell's own coordinates, as the name's x is. The cell stands at 20, so
    // 200 here lies at 220 on the screen sprite.
    cell->keepNameLeftOf(kRight);
    const TextField& name = *cell->text();
    SCOPED_TRACE(item->name);
    EXPECT_EQ(name.text(), item->name);
    EXPECT_EQ(name.numLines(), c.lines);
    EXPECT_LE(name.x() + name.textWidth(), kRight);  // The box's right edge; the text starts at its gutter.
    // A name that doesn't fit may be wrapped or set smaller, but not below this size, or shrinking
    // alone would pass the width check.
    EXPECT_GE(legibility::shownSize(name), 17);
    // The next case puts its cell on the same spot.
    cell->removeFromParent();
  }
}

// The first drop is the same in both cases, so what varies is the second cell: an item whose name
// may take two lines, and a resource that has to fit on one.
TEST_F(IconsTest, TheSecondCellOfATwoCellPopUpKeepsItsNameOffTheFrame) {
  // The pop-up of two cells ends at the second cell's right edge: its name keeps a margin like the first cell's.
  struct Case {
    DropRecord second;
    const char* name;
    int lines;  // A resource whose count stands below its name keeps to one line.
  };
  for (const Case& c : {Case{{"matter", kBun, 1}, "Steamed Bun", 2}, Case{{"other", 710, 5}, "Activity Token", 1}}) {
    SCOPED_TRACE(c.name);
    const auto alert = CAwardShow::show({{"user", 1, 10}, c.second});
    run("see class:ItemShow[1]");
    // The edges are compared in design coordinates, because the name and the frame have different
    // parents and their local x values can't be set against each other.
    const double frameRight = alert->localToDesign().x + alert->frameSize().width;
    const auto labels = legibility::labels(*alert);
    const auto name = std::ranges::find_if(labels, [&](const TextField* field) { return field->text() == c.name; });
    ASSERT_NE(name, labels.end());
    EXPECT_EQ((*name)->numLines(), c.lines);
    EXPECT_LE(legibility::textBox(**name).right(), frameRight - 25);
    EXPECT_GE(legibility::shownSize(**name), 14);  // The readable least.
    tapAt("5,5");
    run("see-no class:CAwardShow");
  }
}

TEST_F(IconsTest, ANameInARewardGridStopsShortOfTheNextCellsIcon) {
  // As the arena's rank award: "Martial spirit" at the full size ran up against the experience's icon beside it.
  const auto alert = CAwardShow::show({{"user", 3, 400}, {"user", 20, 30000}, {"user", 15, 1500}});
  run("see class:ItemShow[2]");
  // Counts the names that were really compared. Without the check for 3 at the end, a loop that
  // skipped every label would pass.
  int judged = 0;
  for (const TextField* field : legibility::labels(*alert)) {
    const auto* cell = dynamic_cast<const ItemShow*>(field->parent());
    // A cell has other labels besides its name, and some labels of the pop-up stand in no cell.
    // Neither kind is held to this limit.
    if (!cell || field != cell->text().get()) continue;
    SCOPED_TRACE(field->text());
    EXPECT_LE(legibility::textBox(*field).right(), cell->localToDesign().x + ItemShow::kSize.width - 8);
    ++judged;
  }
  EXPECT_EQ(judged, 3);
  tapAt("5,5");
}

TEST_F(IconsTest, TheNamesOfOneRewardGridShareOneSize) {
  // One name fits whole, one only set smaller, one only on two lines: all take the least of their sizes.
  const auto alert =
      CAwardShow::show({{"matter", 10001, 1}, {"matter", 10004, 1}, {"matter", kBun, 3}, {"user", 1, 777}});
  run("see class:ItemShow[3]");
  // Collects one size for each of the four names. The count is asserted before the comparison,
  // since the minimum and maximum of an empty list are undefined and a missing name would go
  // unnoticed.
  std::vector<double> sizes;
  for (const TextField* field : legibility::labels(*alert)) {
    for (const char* name : {"Bamboo Sword", "Willow Leaf Blade", "Steamed Bun", "Silver"}) {
      if (field->text() == name) sizes.push_back(legibility::shownSize(*field));
    }
  }
  ASSERT_EQ(sizes.size(), 4u);
  EXPECT_EQ(std::ranges::min(sizes), std::ranges::max(sizes));
  EXPECT_GE(sizes.front(), 14);
  tapAt("5,5");
}

// Puts one box of each size class, 0 to 7, in three rows at steps of 120, so size 7 stands at x
// 860. Below them go the shard, the heads and the privilege icons, and one picture records the
// whole.
TEST_F(IconsTest, BoxesLayOutTheirLayersBySizeClass) {
  for (int size = 0; size <= 7; ++size) {
    const int x = 20 + size * 120;
    screen->add<ItemMatterEquipBox>(suitSword(), x, 20, size);
    // The ids run from 41 to 45 and start over at size 5. The owned count of 5000 is more than the
    // box shows: the script looks for at least eight texts with 999.
    screen->add<ItemDropDataBox>(DropRecord("user", 41 + size % 5, 1), x, 140, size)->showOwnNum(5000);
    const auto skill = screen->add<ItemSkillIDBox>(kSkill + size * 100, x, 260, size);
    skill->setChongVisible(true);
    skill->setChongNum(3);
    if (size == 1) EXPECT_EQ(skill->chongText()->position(), Point(4, 43));
  }
  const auto shard = screen->add<ItemMatterIDBox>(kShard, 20, 400, 4);
  // Setting the number alone makes no label. It appears once showOwnNum has been called, and from
  // then on setOwnNum changes it: 999 is written out, and 1 hides the label but keeps it.
  shard->setOwnNum(5);
  EXPECT_FALSE(shard->ownNumText());
  shard->showOwnNum(1000);
  shard->setSelect(true);
  int taps = 0;
  shard->setClickFunction([&] { ++taps; });

  const auto head = screen->addAt<NpcColorHead>({160, 400});
  head->updateColor(4);
  head->updateSystemID(1009);
  // The script finds star[1] but no star[2], so these two are the only stars of that kind on the
  // screen.
  head->updateStar(2);
  head->updateLevel(35);
  head->updateName("Lin Feng", 4);
  head->setNameOffsetY(20);
  screen->addAt<NpcColorBox>({320, 400}, 1013, true)->showName(true, "Su Qing", 5);
  screen->addAt<NpcColorBox>({480, 400}, 1005)->showLevel(true, 35);
  screen->addAt<CNPCHead>({600, 400}, "assets/images/icon/npc_icons/1001.png");
  screen->addAt<CNPCHead2>({720, 400}, "assets/images/icon/npc_icons/1002.png");
  screen->add<ItemNpcIDBox>(1003, 860, 400);
  screen->addAt<TequanIcon>({20, 600}, 1004);
  screen->addAt<TequanIcon>({140, 600}, 1004, true);
  run(R"(shot icon_boxes.png
      see "999"[7]
      see "+++"
      see "+9"
      see image:crack
      see image:bg_npc_big/star[1]
      see-no image:bg_npc_big/star[2]
      drag 40,450 61,450
      tap 40,450)");
  // The script drags 21 pixels across the shard and then taps it. One call means that the drag was
  // not taken for a tap.
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(shard->item()->bounds(), Rect(12.5, 12.5, 81, 81));
  shard->setOwnNum(999);
  EXPECT_EQ(shard->ownNumText()->text(), "999");
  shard->setOwnNum(1);
  EXPECT_FALSE(shard->ownNumText()->visible());
}

// The tip is a single panel that is used again for each item, so being turned to the suit side is
// state that can leak into the next opening. The sword and the bun share it here to show that it
// does not.
TEST_F(IconsTest, ASuitPieceTurnsToItsSuitAndAlwaysReopensAsTheItem) {
  screen->add<ItemMatterEquipBox>(suitSword(), 900, 600)->openTips();
  screen->add<ItemMatterIDBox>(kBun, 20, 20)->openTips();
  // Text 15032 marks the item side and 15040 the suit side. Star3[14] without Star3[15] means
  // exactly fifteen stars. The panel is left on the suit side twice, once closed by a tap outside
  // and once swapped for the bun, and each time the next tip has to start from the item, without
  // the sword's stars or turn button in the case of the bun.
  run(R"(tap class:ItemMatterEquipBox
      wait 1s
      shot tip_item.png
      see class:Star3[14]
      see-no class:Star3[15]
      see text:15032
      see image:tipsgem2[2]
      tap image:btn_showTaozhuang_1
      wait 100ms
      shot tip_turning.png
      wait 1s
      shot tip_suit.png
      see text:15040
      see-no text:15032
      tap image:btn_showEquip_1
      wait 1s
      see text:15032
      tap image:btn_showTaozhuang_1
      wait 1s
      tap 200,700
      see-no class:TipsMatter
      tap class:ItemMatterEquipBox
      wait 1s
      see text:15032
      tap image:btn_showTaozhuang_1
      tap class:ItemMatterIDBox
      wait 1s
      see "Steamed Bun"
      see image:tips_close_1
      see-no class:Star3
      see-no image:btn_show
      tap 700,700
      wait 31s
      tap class:ItemMatterEquipBox
      wait 1s
      see image:btn_showTaozhuang_1
      tap 200,700)");
  // Held weakly so that the test doesn't keep the panel alive itself. After a minute without use
  // it has to be gone or disposed, and the next tap has to build a working one.
  const Weak<TipsMatter> panel = &BasicTips::getInstance<TipsMatter>();
  run("wait 60s");
  EXPECT_TRUE(!panel || panel->isDisposed());
  run("tap class:ItemMatterEquipBox\nwait 1s\nsee image:btn_showTaozhuang_1");
}

TEST_F(IconsTest, AWashAboveTheStarCapCountsOneStarLower) {
  // The wash 3216 reads 15★ with (16★) beside it. The wash 3109 is under the cap and gets no
  // bracketed figure.
  openTip([] { return BasicTips::open<TipsMatter>(suitSword({3216, 3109})); });
  run("shot tip_over_cap.png\nsee text:15042\nsee \"15★\"\nsee \"(16★)\"\nsee-no \"(9★)\"");
}

TEST_F(IconsTest, EachTypeOfDropGetsItsOwnBody) {
  // The box starts without a drop and is refilled for each case, so a body left over from the
  // previous type would show up in the next one.
  const auto box = screen->add<ItemDropDataBox>(std::nullopt, 20, 20);
  const std::pair<DropRecord, std::string> cases[] = {
      {{"matter", 12012, 1}, "class:TipsMatterAttr"}, {{"skill", kSkill, 1}, "class:TipsSkillAttr"},
      {{"user", 31, 500}, "\"Silver x500\""},         {{"other", 101, 1}, "class:TipsOtherElement"},
      {{"yunyou_level", kBun, 2}, "\"Bunx2\""},       {{"skill", 1, 1}, "text:1236"},
  };
  for (const auto& [drop, shown] : cases) {
    box->updateData(drop);
    tapAt("30,30");
    // The tap at 900,700 closes the tip before the next case. The ids of the cases all differ, so
    // no picture overwrites another.
    run(concat("see ", shown, "\nsee-no class:TipsMatterBuff\nshot tip_drop_", drop.id, ".png\ntap 900,700"));
  }
  // With the drop taken away, the box that opened tips a moment ago has to stay silent when
  // tapped.
  box->updateData({});
  run("tap 30,30\nsee-no class:TipsDrop");

  box->setOpenTips(true);
  box->updateData(DropRecord("skill", kSkill, 1));
  run("tap 30,30\nwait 1s\nsee class:RTips\nsee text:15025\nshot tip_skill_list.png\ntap 900,700");
  // Data set directly takes the place of the tip made from the drop, so the skill list gives way
  // to the sword.
  box->setTipsData(make<MatterTipsData>(suitSword(), 30037));
  run("tap 30,30\nwait 1s\nsee image:tipsgem2[2]\nsee text:15003\nshot tip_item_list.png");
}

// A resource's tip, as the sign-in's silver opens it: its name alone beside the icon stands on the icon's middle, where
// at the icon's top it left a line's room empty under it before the rule.
TEST_F(IconsTest, AResourcesNameStandsOnTheMiddleOfItsIcon) {
  const auto box = screen->add<ItemDropDataBox>(std::nullopt, 20, 20);
  box->updateData(DropRecord("user", 31, 20000));
  run("tap 30,30\nwait 500ms\nsee \"Silver x20000\"\nshot tip_silver.png");
  const TextField* name = nullptr;
  // The comparison is for the whole text, which passes over "Silver x20000". If several labels
  // match, the last one is kept.
  for (const TextField* label : legibility::labels(Stage::get())) {
    if (label->text() == "Silver") name = label;
  }
  ASSERT_NE(name, nullptr);
  const auto icons = legibility::pictures(*name->parent(), "equipments/a1");
  ASSERT_FALSE(icons.empty());
  const Rect icon = icons.front()->designBounds();
  const Rect letters = legibility::textBox(*name);
  // The text height includes a gutter above and below the letters. Both are taken off, so that the
  // middle is that of the letters themselves.
  const double lines = name->textHeight() - 2 * TextField::kGutter;
  EXPECT_NEAR(letters.y + lines / 2, icon.y + icon.height / 2, 6)
      << "the name's letters run from " << letters.y << " to " << letters.y + lines << ", the icon from " << icon.y
      << " to " << icon.bottom();
}

TEST_F(IconsTest, TheDiscipleTipWaitsForItsAnswer) {
  // The answer is laid ready before the tap that causes the request. The name holds a tag on
  // purpose: it has to appear letter for letter and not be read as formatting.
  journey.run(
      "answer LianGongService.getNpcAllInfo " +
      std::string(R"({"result": 0, "content": {"info": {"id": 7, "system_npc_id": 1009, "colors": 4, "level": 30,)"
                  R"( "rate": 2, "user_npc_name": "<b>Lin", "special_buff_id": 105, "dizi_buff": [201, 202]}}})"));
  openTip([] { return TipsDizi::openFor(7); });
  // The first tap sends the request and the tip opens with its answer. The last request is made to
  // hang, and then no tip may appear, not even an empty one.
  run(R"(sent LianGongService.getNpcAllInfo ["*", 7]
      see "<b>Lin"
      see-no text:1250
      shot tip_disciple.png
      tap 900,700
      tap 20,20
      wait 1s
      see class:TipsDiziHead
      see-no "Power: 0"
      tap 900,700
      fail LianGongService.getNpcAllInfo hang
      tap 20,20
      see-no class:TipsDizi)");
}

TEST_F(IconsTest, BuffsThatAreNotInForceAreMarked) {
  const auto info = make<InfoTipsDiziTeji>();
  info->name = "Lin Feng";
  info->buff = {201, 202};
  // Of the two buffs only 201 is listed as in force, so 202 alone carries the mark: one
  // "(inactive)" is seen and a second is not.
  info->dicBuff = {{201, true}};
  openTip([info] { return BasicTips::open<TipsDiziTeji>(info); });
  run("see text:1236\nsee \"(inactive)\"\nsee-no \"(inactive)\"[1]\nshot tip_traits.png");
}

TEST_F(IconsTest, PetsInnerArtsAndSuitsHaveTheirTips) {
  screen->add<ItemXinfaIDBox>(205, 500, 20)->openTips();
  run("tap class:ItemXinfaIDBox\nwait 1s\nsee class:TipsXinfaElement\nshot tip_xinfa.png");
  // There is no defence in the data, and the tip has to leave that line out instead of printing a
  // zero.
  const auto pet = make<InfoPet>(
      *Json::parse(R"({"pet_id": 1, "pet_name": "Ember", "pet_color": 4, "pet_star": 6, "hp": 1200, "attack": 300})"));
  openTip([pet] { return BasicTips::open<TipsPetInfo>(pet); });
  run("see \"Power 1200\"\nsee \"Life 1200\"\nsee-no \"Defence 0\"\nshot tip_pet.png\ntap 900,700");
  openTip([] { return BasicTips::open<TipsTaozhuang>(Value(1)); });
  // Text 15036 lies at the end of the body, so the tip is dragged up by 600 before it is looked
  // for.
  run("see \"Attack+5.00%\"\nsee-no text:15037\ndrag 200,700 200,100\nwait 2s\nsee text:15036\nshot tip_suit_end.png");
}

TEST_F(IconsTest, BodiesStandInTheTipsOfOtherScreens) {
  screen->graphics().fillRect({0, 0, 1024, 768}, 0x302820);
  const auto narrow = screen->addAt<TipsSkillBasic>({10, 10});
  // The width is set before the parts are added and filled, and the finished body has to stay
  // within it.
  narrow->setElementsWidth(240);
  narrow->addHead2();
  narrow->addDetails();
  narrow->update(getTb<SkillTb>(kSkill));
  EXPECT_LE(narrow->width(), 240);

  // Three pieces go in, two of them the same sword, and the tip counts 2 of 5.
  const std::vector worn{suitSword(), getTb<MatterTb>(11001), suitSword()};
  screen->addAt<TipsTaozhuangElement>({260, 10})->update(make<InfoTaozhuang>(1, worn, true));

  const auto lesson = make<InfoMingrenSkill>(Value::object({{"id", kSkill}}), 20);
  const auto study = screen->addAt<TipsSkillStudy>({644, 10});
  study->update(make<InfoMingrenSkillTips>(lesson, nullptr));
  screen->addChild(CTips::CreateRTipsData(make<BuffTipsData>(1), 200), {700, 200});
  run("shot tip_bodies.png\nsee \"Pieces worn: 2/5\"\nsee-no text:15036\nsee \"Needs relation 20 (not met)\"");

  // The lesson is changed in place and wrapped in new tip data for the same body. With 150 of 400
  // points it shows 150 / 400 = 37.50%, and the line about the relation belongs to the earlier
  // state.
  lesson->status = 1;
  lesson->exp = 150;
  lesson->skillTb->need_exp = 400;
  study->update(make<InfoMingrenSkillTips>(lesson, nullptr));
  run("see \"37.50%\"\nsee-no text:15008");
}

TEST_F(IconsTest, TheChooserCountsWithinItsBoundsForItsButtons) {
  const auto chooser = screen->add<TipsUseNumPanel>();
  const auto buttons = chooser->btnPanel();
  std::vector<int> used;
  chooser->setMaxNum(5);
  buttons->showType(TipsBtnPanel::kUse, {});
  buttons->showType(TipsBtnPanel::kSell, {});
  buttons->showType(TipsBtnPanel::kShowInChat, {});
  // Showing the use button a second time replaces its empty action. The handler hides the buttons,
  // its own among them, while it is still running, and can read the number afterwards.
  buttons->showType(TipsBtnPanel::kUse, [&] {
    buttons->hideAll();
    used.push_back(chooser->getNum());
  });
  EXPECT_EQ(buttons->childAt(2)->position(), Point(90, 70));
  // Two taps on the lower arrow stop at 0. After the jump to the maximum of 5, the upper arrow
  // changes nothing more, so 5 is what the use button reports.
  run("shot tip_chooser.png\ntap image:btn_arrow[0]\ntap image:btn_arrow[0]");
  EXPECT_EQ(chooser->getNum(), 0);
  run("tap image:btn_maxNum\ntap image:btn_arrow[1]\ntap image:btn_sell\ntap image:btn_use");
  EXPECT_EQ(used, std::vector{5});
  EXPECT_FALSE(buttons->isShow(TipsBtnPanel::kSell));
}

// Takes the place of the store panel and notes which privilege it was asked to open.
class PrivilegeStore : public BasicUI {
 public:
  static PrivilegeStore& getInstance() { return singleton<PrivilegeStore>(); }
  void onShow(const Value& data) override { wanted = data["openTequanID"].toInt(); }
  int wanted = 0;
};

TEST_F(IconsTest, OnlyAGreyPrivilegeOffersTheStore) {
  SystemEventManager::getInstance().addPanel<PrivilegeStore>(GameManager::DADIAN);
  // Id 7 opens no tip at all, even when grey. With 1004 the tip opens both times, but the button
  // to the store comes only with the grey icon, and tapping it closes the tip and passes 1004 on.
  const auto icon = screen->add<TequanIcon>(7, true);
  run("tap 20,20\nsee-no class:RTips");
  icon->update(1004);
  run("tap 20,20\nwait 1s\nsee \"Tireless Drill\"\nsee-no image:btn_open_tequan\ntap 900,700");
  icon->update(1004, true);
  run("tap 20,20\nwait 1s\nshot tip_privilege.png\ntap image:btn_open_tequan\nwait 1s\nsee-no class:RTips");
  EXPECT_EQ(PrivilegeStore::getInstance().wanted, 1004);
}

}  // namespace
