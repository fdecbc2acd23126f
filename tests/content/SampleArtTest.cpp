// The sample's art, as its lists describe it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Strings.h"
#include "support/Paths.h"

namespace {

// A Chinese character, read by the code points of a line.
bool isHan(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }

}  // namespace

// The sample serves every language area with English texts, so the marks that its icons carry (a symbol, a digit
// strip's extra cells) are pictures that any reader takes in: a single Chinese character on the tokens, the souls or a
// skill's tier told an English player nothing. Region names may keep the feature's own words.
TEST(SampleArt, IconsCarryNoWrittenMarkThatOnlyAChineseReaderReads) {
  const std::regex marks(R"((symbol=\S+)|(digits "[^"]*"))");
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sourceFolder() + "/sample")) {
    std::ifstream file(entry.path() / "art.txt");
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      for (std::sregex_iterator it(line.begin(), line.end(), marks), end; it != end; ++it) {
        ++checked;
        for (const char32_t c : toCodePoints(it->str())) {
          EXPECT_FALSE(isHan(c)) << entry.path().filename().string() << "/art.txt:" << number << ": " << it->str();
        }
      }
    }
  }
  EXPECT_GT(checked, 100) << "the lists were read";
}

// A fighter is drawn with his row's battle figure and head, which the art list paints once for each name, with the sex
// of the first row that names it: rows that share a figure or a head are of one sex, or a woman fights as a man.
TEST(SampleArt, FightersWhoShareAFigureOrAHeadShareTheirSex) {
  const auto tables = Database::open(buildFolder() + "/content/installed/assets/data.sqlite");
  ASSERT_TRUE(tables) << tables.error();
  const auto rows = (*tables).query("SELECT name, action_name, icon_id, sex, type FROM t_system_npc");
  ASSERT_TRUE(rows) << rows.error();
  constexpr int kPlayersFigure = 1;                          // Such a row is drawn as the icon its player chose.
  std::map<std::string, std::pair<int, std::string>> drawn;  // A figure's or head's sex, and whose row gave it.
  for (const Value& row : *rows) {
    const int sex = row["sex"].toInt();
    const std::string name = row["name"].toString();
    for (const auto& [kind, column] : {std::pair("figure", "action_name"), std::pair("head", "icon_id")}) {
      if (std::string_view(kind) == "figure" && row["type"].toInt() == kPlayersFigure) continue;
      const std::string key = concat(kind, " ", row[column].toString());
      const auto [first, fresh] = drawn.try_emplace(key, sex, name);
      EXPECT_EQ(first->second.first, sex) << key << ": " << name << " drawn as " << first->second.second;
    }
  }
  EXPECT_GT(drawn.size(), 60u) << "the table was read";
}

// The arena's tokens show as a count beside the gold, in the award pop-up and on the token shop's prices: a price under
// another mark than the count's reads as a second currency, and Buy's "Not enough arena tokens." then names one that
// the player cannot find on the screen.
TEST(SampleArt, TheArenaTokensWearOneMarkOnTheirCountAndTheirPrices) {
  const auto symbolOf = [](const std::string& folder, const std::regex& region) {
    std::ifstream file(sourceFolder() + "/sample/" + folder + "/art.txt");
    const std::regex symbol(R"(symbol=(\S+))");
    std::smatch found;
    for (std::string line; std::getline(file, line);) {
      if (std::regex_search(line, region) && std::regex_search(line, found, symbol)) return found[1].str();
    }
    return std::string();
  };
  const std::string count = symbolOf("ui", std::regex(R"(^img/token_\{[^}]*\bgold\b)"));
  ASSERT_FALSE(count.empty()) << "the token display's picture is listed";
  EXPECT_EQ(symbolOf("arena", std::regex(R"(^\s*else/icon_token_small\s)")), count);
}
