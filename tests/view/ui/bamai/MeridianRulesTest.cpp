/*
 * Checks the static helpers behind the meridian panels against small hand-built inputs, with no
 * screen opened. A step holds two effect slots of a type and an amount, and type 0 stands for an
 * empty slot. The helpers turn steps, server answers and meridian lists into amounts, gains,
 * indices and row texts, which the tests compare exactly. The last test also switches the static
 * area setting, because the text for a zero bonus depends on it.
 */
#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "model/tb/skill/BamaiTb.h"
#include "platform/data/Value.h"
#include "view/ui/bamai/MaiDotData.h"
#include "view/ui/bamai/MaiRules.h"
#include "view/ui/bamai/PanelLeft.h"
#include "view/ui/bamai/PanelRt.h"

namespace {

// The first amount is an int, so a fraction such as 0.05 can only go into the second slot; the
// first then gets type 0.
BamaiTb step(int type1, int amount1, int type2, double amount2) {
  return BamaiTb(Value::object({{"ext_effect_type_1", type1},
                                {"ext_effect_1", amount1},
                                {"ext_effect_type_2", type2},
                                {"ext_effect_2", amount2}}));
}

// Pairs are {active, level}; the order of the list is kept, which newestIndex depends on.
std::vector<MaiDotData> meridians(std::vector<std::pair<int, int>> activeAndLevel) {
  std::vector<MaiDotData> all;
  for (const auto& [active, level] : activeAndLevel) {
    all.emplace_back(Value::object({{"active", active}, {"level", level}}));
  }
  return all;
}

TEST(MeridianRules, AmountsAboveOneAreFlatAndTheRestFractions) {
  EXPECT_EQ(MaiRules::amountText(25), "25");
  EXPECT_EQ(MaiRules::amountText(0.05), "5%");
  // Exactly 1 still counts as a fraction, so it reads 100% and not "1".
  EXPECT_EQ(MaiRules::amountText(1), "100%");
  // 0.07 * 100 is slightly above 7 in floating point, so the text has to be rounded to stay "7%".
  EXPECT_EQ(MaiRules::amountText(0.07), "7%");
}

TEST(MeridianRules, GainsAreWhatTheAnswerGivesBeyondTheStepCultivated) {
  const BamaiTb flat = step(1, 80, 5, 8);
  const Value two =
      Value::list({Value::object({{"type", 1}, {"effect", "100.7"}}), Value::object({{"type", 5}, {"effect", 16}}),
                   Value::object({{"type", 3}, {"effect", 4}})});
  // Type 1: 100.7 read from text, less 80, is cut to 20. Type 5: 16 - 8 = 8. The third entry has
  // no slot to be compared with and counts in full.
  EXPECT_EQ(MaiRules::gains(two, &flat), (std::vector<std::pair<int, double>>{{1, 20}, {5, 8}, {3, 4}}));
  const BamaiTb fraction = step(0, 0, 7, 0.05);
  const Value one = Value::list({Value::object({{"type", 7}, {"effect", 0.07}})});
  // The amount taken off is the first slot's 0, not the 0.05 of the same type in the second slot,
  // which would leave 0.02.
  EXPECT_EQ(MaiRules::gains(one, &fraction), (std::vector<std::pair<int, double>>{{7, 0.07}}));  // Against the first.
  EXPECT_EQ(MaiRules::gains(one, nullptr), (std::vector<std::pair<int, double>>{{7, 0.07}}));
  // An unchanged step gains nothing, and floats no line.
  const Value same =
      Value::list({Value::object({{"type", 1}, {"effect", 80}}), Value::object({{"type", 5}, {"effect", 8}})});
  EXPECT_TRUE(MaiRules::gainLines(MaiRules::gains(same, &flat)).empty());
  // Type 0 is dropped even with an amount of 5, so three gains make two lines.
  const auto lines = MaiRules::gainLines({{1, 1}, {0, 5}, {2, 30}});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("  + 100%"), std::string::npos);
  EXPECT_NE(lines[1].find("  + 30</font>"), std::string::npos);
}

TEST(MeridianRules, TheFullCycleNeedsEightMeridiansAtLevelNine) {
  std::vector<std::pair<int, int>> all(8, {1, 9});
  EXPECT_TRUE(MaiRules::fullCycle(meridians(all)));
  EXPECT_FALSE(MaiRules::fullCycle(meridians({all.begin(), all.begin() + 7})));
  all[3] = {1, 8};
  EXPECT_FALSE(MaiRules::fullCycle(meridians(all)));
  // With the flag set, nine is taken off the level: 9 gives 0 and 10 gives 1. Without it the level
  // is returned as it is.
  EXPECT_EQ(MaiRules::levelDigit(9, true), 0);
  EXPECT_EQ(MaiRules::levelDigit(10, true), 1);
  EXPECT_EQ(MaiRules::levelDigit(7, false), 7);
}

TEST(MeridianRules, TheNewestAcupointCountsTheOpenMeridiansAfterTheFirst) {
  EXPECT_EQ(MaiRules::newestIndex(meridians({{1, 3}, {0, 0}, {0, 0}})), 0);
  EXPECT_EQ(MaiRules::newestIndex(meridians({{1, 3}, {1, 2}, {1, 1}, {0, 0}})), 2);
  // The first entry is not counted whether open or closed, so one open meridian behind a closed
  // first still gives 1.
  EXPECT_EQ(MaiRules::newestIndex(meridians({{0, 0}, {1, 1}})), 1);
}

TEST(MeridianRules, TheStepDetailShowsEachEffectNowAndAtTheNextStep) {
  const std::string none = Lan::t(32003);
  // One effect, in the second slot: it goes to the first row.
  const BamaiTb sea = step(0, 0, 7, 0.05);
  const BamaiTb seaNext = step(0, 0, 7, 0.06);
  PanelRt::Rows rows = PanelRt::rowsOf(sea, &seaNext);
  EXPECT_EQ(rows[0].icon, 7);
  EXPECT_EQ(rows[0].current, "+ 5%");
  EXPECT_EQ(rows[0].next, "+ 6%");
  EXPECT_EQ(rows[1].icon, 0);
  EXPECT_EQ(rows[1].titles, false);
  // The last step, with two effects.
  const BamaiTb last = step(1, 200, 5, 40);
  rows = PanelRt::rowsOf(last, nullptr);
  EXPECT_EQ(rows[0].next, none);
  EXPECT_EQ(rows[1].next, none);
  EXPECT_EQ(rows[1].current, "+ 40");
  EXPECT_EQ(rows[1].titles, true);
  // A second effect that starts at the next step.
  const BamaiTb five = step(2, 100, 0, 0);
  const BamaiTb six = step(2, 120, 5, 8);
  rows = PanelRt::rowsOf(five, &six);
  // The step five has no second effect, so the row takes its icon from the next step and shows a
  // current amount of 0.
  EXPECT_EQ(rows[1].current, "+ 0");
  EXPECT_EQ(rows[1].next, "+ 8");
  EXPECT_EQ(rows[1].icon, 5);
}

TEST(MeridianRules, ABonusOfNothingIsNamedOutsideTheVietnameseArea) {
  ConfigManager::areaLan = kAreaVietnam;
  EXPECT_EQ(PanelLeft::lineText(0, 0), "0");
  // The percent sign follows the type, not the amount: a zero of type 6 keeps it, a zero of type 0
  // has none.
  EXPECT_EQ(PanelLeft::lineText(6, 0), "0%");
  EXPECT_EQ(PanelLeft::lineText(7, 0.125), "12.5%");
  ConfigManager::areaLan = kAreaChina;
  EXPECT_EQ(PanelLeft::lineText(0, 0), Lan::t(32014));
  EXPECT_EQ(PanelLeft::lineText(1, 140), "140");
}

}  // namespace
