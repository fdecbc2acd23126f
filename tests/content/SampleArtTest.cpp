// The sample's art, as its lists describe it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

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
