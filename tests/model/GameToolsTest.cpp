/*
 * Checks the helpers that turn game data into texts and figures: markup to HTML, drop lists to
 * coloured text, skill chains to grades, and small lookups. Expected strings are compared whole,
 * so a changed colour, quote or space fails a case.
 */
#include <gtest/gtest.h>

#include "model/UserDataManager.h"
#include "model/rtools/DropTexts.h"
#include "model/rtools/Lookups.h"
#include "model/rtools/Markup.h"
#include "model/rtools/Power.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "support/SampleWorldTest.h"

namespace {

using namespace RTools;
using GameToolsTest = SampleWorldTest;

TEST_F(GameToolsTest, MarkupBecomesHtml) {
  // Broken markup passes through: a lone closing brace stays, and so does an opening one that is
  // not closed. An item without a usable id keeps its name in brackets but gets no link.
  const std::pair<const char*, const char*> cases[] = {
      {"a}b{c}", "a}bc"},
      {"{a}x{y", "ax{y"},
      {"<b>{}</b>", "<b></b>"},
      {"{Hi|&RED|1.5|@open:gold}", "<u><a href='event:@open:gold'><b><font color = '#B90000'>Hi</font></b></a></u>"},
      {"{Hi|&pink|2}", "<font color = '#530E06'>Hi</font>"},
      {"{user|Lin|7}", "<font color = '#3eefdd'><u><a href=\"event:@user:Lin|7\">Lin</a></u></font>"},
      {"{item|Lost|1}{i|1}{npc|Su}", "[Lost][Su]"},
      {"{skill|Lost|1}", "<u><a href=\"event:@skill:Lost|1\">[Lost]</a></u>"},
  };
  for (const auto& [markup, html] : cases) EXPECT_EQ(changeToHtmlTxt(markup), html);
}

TEST_F(GameToolsTest, MarkupGivesUpAfterAThousandTokens) {
  const std::string thousand = join(std::vector<std::string>(1000, "{a}"), "");
  EXPECT_EQ(changeToHtmlTxt(thousand), std::string(1000, 'a'));
  // One token past the limit empties the whole result; the thousand already converted are not
  // returned.
  EXPECT_EQ(changeToHtmlTxt(thousand + "{a}"), "");
}

TEST_F(GameToolsTest, SkillChainsAreGradedByTheSlotsThatAreFilled) {
  const auto skill = getTb<SkillTb>(100601);
  skill->next_skill_rate = 1.25;
  skill->pre_skill_rate = 0.8;
  // A grade of -1 marks a link without a partner. The second and third skill grade 2 behind a
  // first one, but 3 when the first slot is empty.
  EXPECT_EQ(getSkillRate(skill, skill, skill), (std::array{3, 2}));
  EXPECT_EQ(getSkillRate(skill, nullptr, skill), (std::array{3, -1}));
  EXPECT_EQ(getSkillRate(nullptr, skill, skill), (std::array{-1, 3}));
  EXPECT_EQ(getSkillRate(nullptr, skill, nullptr), (std::array{-1, -1}));
}

TEST_F(GameToolsTest, Lookups) {
  for (int level : {11, 12}) {
    UserDataManager::getInstance().level = level;
    EXPECT_EQ(systemModeIsOpen(1002), level == 12);
  }
  EXPECT_FALSE(systemModeIsOpen(-1));
  EXPECT_EQ(getZhanliAttr(100, 50, 1001, 10, 20, 30), 710);
  // The count of 3 bounds the columns read, not the ids found: xilian_2 is absent and xilian_4
  // lies outside, which leaves 5 and 7.
  EXPECT_EQ(getXilianIdList(Value::object({{"xilian_1", 5}, {"xilian_3", "7"}, {"xilian_4", 9}}), 3),
            (std::vector{5, 7}));
  EXPECT_EQ(getEquipMaxStar(0), 16);
  EXPECT_EQ(getEquipMaxStar(5), 15);
  EXPECT_EQ(getPetChenghao(5, 1) + getPetChenghao(1, 2), "Mythic Hunter");
  EXPECT_EQ(getAttrNameByIndex(108) + getAttrNameByIndex(7), "Damage Resist");
}

TEST_F(GameToolsTest, DropListsSkipWhatCannotBeShown) {
  // The entry with id 0 is left out together with its separator, so a single comma remains.
  EXPECT_EQ(dropListToText({{"user", 1, 5}, {"matter", 0, 1}, {"matter", 50001, 2}}),
            "<font color = '#FFF1D4'>Silver x5</font>，<font color = '#5db10a'>Steamed Bunx2</font>");
  EXPECT_EQ(dropToName({"matter", 50001, 2}, true, true), "<font color = '#00c800'>Steamed Bun</font>");
}

}  // namespace
