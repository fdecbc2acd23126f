// The stand-in's answers at their widest or emptied, and the pseudo-language's texts.
#include "drive/DataModes.h"

#include <gtest/gtest.h>

#include "drive/PseudoLanguage.h"
#include "platform/data/Json.h"

namespace {

Value parsed(const char* json) { return Json::parse(json).valueOr(); }

TEST(DataModes, WidestGivesNamesTheirLongestInTheAreasWidestLettersAndAmountsAndClocksTheirWidest) {
  const Value envelope = parsed(R"({"result": 0, "content": {
      "user_info": {"zm_name": "Grey Heron", "gold": "120", "level": 12},
      "pets": [{"pet_name": "Ember Fox", "icon_name": "fox", "last_time": 300, "end_time": 1767139200}],
      "icon": "btn_pk", "name": "Jade <i>Heron</i>", "zhanli": 0}})");
  const Value wide = drive::inMode(drive::DataMode::kWidest, "LoginService.login", envelope, 3);
  const Value& content = wide["content"];
  EXPECT_EQ(content["user_info"]["zm_name"].toString(), "WWWWWWWWWWWW");
  EXPECT_EQ(content["user_info"]["gold"], Value("999999"));
  EXPECT_EQ(content["user_info"]["level"].toInt(), 12);
  EXPECT_EQ(content["pets"][0]["pet_name"].toString(), std::string(20, 'W'));
  EXPECT_EQ(content["pets"][0]["icon_name"].toString(), "fox");
  EXPECT_EQ(content["pets"][0]["last_time"].toInt(), 86399);
  EXPECT_EQ(content["pets"][0]["end_time"].toInt(), 1767139200);  // A moment, not seconds left.
  EXPECT_EQ(content["name"].toString(), "Jade <i>Heron</i>");     // Markup is another case than a long name.
  EXPECT_EQ(content["zhanli"].toInt(), 0);
  EXPECT_EQ(wide["result"].toInt(), 0);
  // Elsewhere the widest letters are full-width ones, two units each.
  EXPECT_EQ(drive::widestName(12, 0), "ＷＷＷＷＷＷ");

  const Value empty = drive::inMode(drive::DataMode::kEmpty, "PetService.list", envelope, 3);
  EXPECT_TRUE(empty["content"]["pets"].isList());
  EXPECT_EQ(empty["content"]["pets"].size(), 0u);
  EXPECT_EQ(drive::inMode(drive::DataMode::kEmpty, "LoginService.login", envelope, 3), envelope);
}

TEST(DataModes, EmptyKeepsAFightsReportWhole) {
  const Value report = parsed(R"({"result": 0, "content": {"npcs": [{"id": 1}], "rounds": [{"hit": 3}]}})");
  for (const char* call : {"BattleReportService.getReport", "ServerPkService.getReport"}) {
    EXPECT_EQ(drive::inMode(drive::DataMode::kEmpty, call, report, 3), report) << call;
  }
  EXPECT_EQ(drive::inMode(drive::DataMode::kEmpty, "ArenaService.reports", report, 3)["content"]["npcs"].size(), 0u);
}

TEST(PseudoLanguage, BracketsAccentsAndLengthensATextAndKeepsItsPlaceholdersAndMarkup) {
  EXPECT_EQ(drive::pseudoText("Dance"), "[Dáñçé ōn]");
  const std::string filled = drive::pseudoText("Buy <font color='#ffea00'>%1%</font>&amp;{go|&red}?");
  EXPECT_NE(filled.find("<font color='#ffea00'>%1%</font>&amp;"), std::string::npos) << filled;
  EXPECT_NE(filled.find("|&red}"), std::string::npos) << filled;
  EXPECT_TRUE(filled.starts_with("[Búý ")) << filled;
  EXPECT_EQ(drive::pseudoText(""), "[]");
}

}  // namespace
