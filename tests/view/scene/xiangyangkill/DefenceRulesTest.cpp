/*
 * Checks three static rules of the defence screens and the slots of the spoils window. The rules
 * take plain values or parsed JSON and need no stage; the slots are tested on the toolkit fixture,
 * since drop numbers have to be resolved to items there.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "support/ToolkitTest.h"
#include "view/scene/xiangyangkill/AwardShow.h"
#include "view/scene/xiangyangkill/BuffShow.h"
#include "view/scene/xiangyangkill/XiangYangKillScene.h"
#include "view/scene/xiangyangkill/gpu/Player3D.h"

namespace {

using namespace xiangyangkill;

Value json(std::string_view text) { return *Json::parse(text); }

TEST(DefenceRulesTest, TheBonusShowsInWholePercentCutDown) {
  // 0.29 * 100 is slightly below 29 in binary floating point, so a bare cut to int would show 28.
  // The percent must absorb that error and still cut 99.9 down to 99.
  const std::pair<double, int> cases[] = {{0.155, 15}, {0.29, 29}, {0.999, 99}, {0, 0}, {1.5, 150}};
  for (const auto& [bonus, percent] : cases) EXPECT_EQ(BuffShow::percent(bonus), percent) << bonus;
}

TEST(DefenceRulesTest, TheActionNameChoosesTheFiguresAtlas) {
  EXPECT_EQ(Player3D::kindOf("6600001"), "boss");
  EXPECT_EQ(Player3D::kindOf("6600003"), "npc1");
  EXPECT_EQ(Player3D::kindOf("6600002"), "npc2");
  // Any name without a kind of its own, even an empty one, falls back to "npc2".
  EXPECT_EQ(Player3D::kindOf(""), "npc2");
}

TEST(DefenceRulesTest, OnlyALongerListOfSpoilsAnnouncesOne) {
  struct Case {
    const char* stored;
    const char* pushed;
    bool announces;
  };
  // Only the lengths are compared, with null counting as empty: [5, 6] to [5, 7] announces nothing
  // although the content changed, and neither does a shorter list.
  const Case cases[] = {
      {"null", "[7]", true},    {"[]", "[7]", true},   {"[5]", "[5, 7]", true}, {"[5, 6]", "[5, 7]", false},
      {"[5, 6]", "[8]", false}, {"null", "[]", false}, {"[5]", "null", false},  {"[5, 6, 7]", "[1]", false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(XiangYangKillScene::spoilIsNew(json(test.stored), json(test.pushed)), test.announces)
        << test.stored << " " << test.pushed;
  }
}

using SpoilSlotsTest = ToolkitTest;

// Drop 1 is silver, 12 three of item 50001 and 24003 one of item 51001.
TEST_F(SpoilSlotsTest, TwelveSlotsTakeTheItemsOfTheFirstSpoilsAndLockTheRest) {
  // A slot holds item, count and place from 1. Silver and the unknown drop 999999 give no item yet
  // keep their places, so 24003 stays in the third slot instead of moving up. Places past the
  // fifth read the same way, as {0, 0, place}.
  const std::vector<SpoilSlot> five = AwardShow::slotsOf(json("[12, 1, 24003, 999999, 12]"));
  ASSERT_EQ(five.size(), 12u);
  EXPECT_EQ(five[0], (SpoilSlot{50001, 3, 1}));
  EXPECT_EQ(five[1], (SpoilSlot{0, 0, 2}));
  EXPECT_EQ(five[2], (SpoilSlot{51001, 1, 3}));
  EXPECT_EQ(five[3], (SpoilSlot{0, 0, 4}));
  EXPECT_EQ(five[5], (SpoilSlot{0, 0, 6}));
  EXPECT_EQ(five[11], (SpoilSlot{0, 0, 12}));
  // Of fourteen spoils the first twelve count. The twelfth is the first 24003, and the two after
  // it are cut off.
  const std::vector<SpoilSlot> fourteen = AwardShow::slotsOf(json("[1,1,1,1,1,1,1,1,1,1,1,24003,24003,24003]"));
  ASSERT_EQ(fourteen.size(), 12u);
  EXPECT_EQ(fourteen[11], (SpoilSlot{51001, 1, 12}));
}

}  // namespace
