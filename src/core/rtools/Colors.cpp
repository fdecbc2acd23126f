/*
 * Keeps the colours of each quality grade in one table row, numeric and html forms side by side.
 * The colour getters go through colorsOf, which turns the 1-based grade into a row; level colours
 * first map the level to a grade and then do the same. The ink tests work on any colour and never
 * look at the table.
 */
#include "core/rtools/Colors.h"

#include <charconv>
#include <iterator>

#include "core/Lan.h"
#include "platform/data/Strings.h"

namespace {

constexpr int kTextColorWords = 35081;

struct GradeColors {
  uint32_t light;
  const char* lightHtml;
  const char* darkHtml;
  const char* markupHtml;
  uint32_t tips;
  const char* tipsHtml;
};

// The numeric and the html blue of grade 3 differ slightly; screens use both.
constexpr GradeColors kGrades[] = {
    {0x530E06, "#530E06", "#FFF1D4", "#646464", 0xFFF1D4, "#FFF1D4"},
    {0x5DB10A, "#5db10a", "#5db10a", "#5db10a", 0x00C800, "#00c800"},
    {0x00538D, "#005a8d", "#005a8d", "#005a8d", 0x009EF8, "#009ef8"},
    {0x9933FF, "#9933FF", "#9933FF", "#9933FF", 0xB265FF, "#b265ff"},
    {0xFF6204, "#ff6204", "#ff6204", "#ff6204", 0xFF460B, "#ff460b"},
    {0xE60000, "#E60000", "#E60000", "#E60000", 0xE60000, "#E60000"},
    {0xD1AC00, "#D1AC00", "#D1CD25", "#D1CD25", 0xD1CD25, "#D1CD25"},
};
constexpr int kFallbackGrade = 5;
// Below this brightness (0 to 255, by the eye's weights) a text on a dark plate needs a light glow: the mid quality
// colours too, which thin letters of a small name leave too faint there.
constexpr double kDarkInk = 150;

// An unknown grade, such as 0 or 8, takes the row of grade 5. The 1 is subtracted after that
// choice, so kFallbackGrade is a grade, not an index.
const GradeColors& colorsOf(int grade) {
  const bool known = grade >= 1 && grade <= std::ssize(kGrades);
  return kGrades[(known ? grade : kFallbackGrade) - 1];
}

}  // namespace

namespace RTools {

uint32_t getTFColor(int grade) { return colorsOf(grade).light; }
std::string getTFColorHtml(int grade) { return colorsOf(grade).lightHtml; }
std::string getTFColorHtml2(int grade) { return colorsOf(grade).darkHtml; }
std::string getHTMLColor(int grade, bool black) { return black ? getTFColorHtml(grade) : getTFColorHtml2(grade); }
std::string getHTMLColor_2(int grade) { return colorsOf(grade).markupHtml; }
uint32_t getTipsTFColor(int grade) { return colorsOf(grade).tips; }
std::string getTipsTFColorHtml(int grade) { return colorsOf(grade).tipsHtml; }

// Climbs one grade per threshold reached: level 19 gives 2, level 20 gives 3, level 95 gives 5,
// and 120 or more gives 6. Grades 1 and 7 never come out.
int getLevelGrade(int level) {
  int grade = 2;
  for (int firstLevelOfGrade : {20, 60, 90, 120}) {
    if (level >= firstLevelOfGrade) ++grade;
  }
  return grade;
}

double inkBrightness(uint32_t color) {
  const double red = color >> 16 & 0xFF, green = color >> 8 & 0xFF, blue = color & 0xFF;
  return 0.299 * red + 0.587 * green + 0.114 * blue;
}

// The green of grade 2, 0x5DB10A, weighs about 27.8 + 103.9 + 1.1 = 132.8 and so counts as dark.
bool isDarkInk(uint32_t color) { return inkBrightness(color) < kDarkInk; }

// Exactly six hexadecimal digits must remain after the "#"; a short form such as "#fff", a colour
// name or an empty text gives false.
bool isDarkInk(std::string_view htmlColor) {
  if (htmlColor.starts_with('#')) htmlColor.remove_prefix(1);
  uint32_t color = 0;
  const auto [end, error] = std::from_chars(htmlColor.data(), htmlColor.data() + htmlColor.size(), color, 16);
  return error == std::errc() && end == htmlColor.data() + htmlColor.size() && htmlColor.size() == 6 &&
         isDarkInk(color);
}

std::string getLevelColor(int level) { return getTFColorHtml(getLevelGrade(level)); }

// The grade indexes the words directly, so the first word belongs to grade 0, and no fallback
// grade steps in.
std::string getColorText(int grade) {
  const auto words = split(Lan::t(kTextColorWords), ",");
  return grade >= 0 && grade < std::ssize(words) ? words[grade] : "";
}

}  // namespace RTools
