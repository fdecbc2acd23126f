/*
 * Computes the clinic's looks, limits and bar movements from plain numbers, without touching the
 * display or keeping state. The quality functions all go through one table lookup with a fallback,
 * and the numeric ones catch NaN, infinity and overflow before a double becomes an int. The panels
 * call these functions and apply the results themselves.
 */
#include "view/scene/hospital/AcuRules.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>

#include "core/Lan.h"
#include "platform/base/Random.h"
#include "platform/data/Date.h"

namespace AcuRules {
namespace {

struct QualityLook {
  uint32_t color;
  const char* effect;
  uint32_t text;
};

// By quality, from 1.
constexpr std::array<QualityLook, 10> kQualities{{
    {0x530E06, "white00", 41086},
    {0x006600, "green00", 41087},
    {0x005A8D, "blue00", 41088},
    {0x9933FF, "purple00", 41089},
    {0xCA3604, "orange00", 41090},
    {0xB90000, "red00", 41091},
    {0x845802, "yellow00", 41092},
    {0x393939, "black00", 41093},
    {0x020202, "whiteBlack00", 41094},
    {0xFF41B5, "blueAndBlack00", 41319},
}};
constexpr QualityLook kOther{0x000000, "", 41086};
constexpr uint32_t kFloatInsteadOfFirst = 0xFFF1D4;

constexpr int kTwoNamesFrom = 9;
constexpr double kFillEmptyY = 38;
constexpr double kFillTravel = 95;

// Quality 1 is at index 0. A number outside the table gets kOther, so callers need no range check
// of their own.
const QualityLook& lookOf(int quality) {
  return quality >= 1 && quality <= static_cast<int>(kQualities.size()) ? kQualities[quality - 1] : kOther;
}

// Eight characters hold "#", six digits and the terminator; the mask keeps a larger number from
// needing more digits.
std::string hex(uint32_t color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", color & 0xFFFFFF);
  return text;
}

std::string twoDigits(int number) {
  char text[4];
  std::snprintf(text, sizeof text, "%02d", std::clamp(number, 0, 99));
  return text;
}

}  // namespace

uint32_t qualityColor(int quality) { return lookOf(quality).color; }

std::string qualityHtmlColor(int quality, bool inFloat) {
  const uint32_t color = qualityColor(quality);
  return hex(inFloat && color == kQualities[0].color ? kFloatInsteadOfFirst : color);
}

std::string effectPrefix(int quality) { return lookOf(quality).effect; }

uint32_t qualityTextId(int quality) { return lookOf(quality).text; }

std::string qualityText(int quality, int level) { return Lan::t(qualityTextId(quality), level); }

// The text is fetched without a level, so its placeholder is still in it and marks the end of the
// name. With no "%" the whole text is returned.
std::string qualityName(int quality) {
  const std::string text = Lan::t(qualityTextId(quality));
  return text.substr(0, text.find('%'));
}

std::string iconPicture(int quality) { return "icon_" + std::to_string(quality); }

std::string namePicture(int node, int quality) {
  const std::string n = std::to_string(nodeIndex(node));
  return quality >= kTwoNamesFrom ? "txt_" + n + "_" + n : "txt_" + n;
}

// 3000 gives 3, while 3500 and 7000 both give 1.
int nodeIndex(int node) {
  const int index = node / 1000;
  return node % 1000 == 0 && index >= 1 && index <= kSlots ? index : 1;
}

// Returns an index into `medicines`, not a medicine's id. Searching from the end makes the later
// entry win when several qualify.
std::optional<int> autoPick(const std::vector<AcuMedicine>& medicines, int needles) {
  for (int i = static_cast<int>(medicines.size()) - 1; i >= 0; --i) {
    if (medicines[i].status == 1 && medicines[i].need_needle <= needles) return i;
  }
  return std::nullopt;
}

double energyRatio(double energy, double full) {
  const double ratio = energy / full;
  // 0 over 0 is NaN, which std::min would let through, so it counts as empty here.
  if (std::isnan(ratio) || ratio < 0) return 0;
  return std::min(ratio, 1.0);
}

double centreFillY(double energy, double full) { return kFillEmptyY - energyRatio(energy, full) * kFillTravel; }

// Energy 250 of 100 gives 2. The cap is applied before the cast, because converting a double
// beyond the range of int is undefined.
int collectable(double energy, double full) {
  const double count = std::floor(energy / full);
  return std::isfinite(count) && count > 0 ? static_cast<int>(std::min<double>(count, INT_MAX)) : 0;
}

Point flightBend(Point from, Point to) {
  const auto bend = [] { return Random::between(20, 40); };
  const double across = (to.x >= from.x ? 1 : -1) * bend();
  return {from.x + across, from.y + (Random::below(2) ? 1 : -1) * bend()};
}

// With texts ending at 100 and starting at 240, an arrow 60 wide stays at a preferred 120, as it
// ends at 180. If the left text ends at 150, it moves to (150 + 240 - 60) / 2 = 165.
double arrowX(double leftEnd, double rightStart, double arrowWidth, double preferred) {
  if (preferred >= leftEnd && preferred + arrowWidth <= rightStart) return preferred;
  return std::floor((leftEnd + rightStart - arrowWidth) / 2);
}

BarPlan planBar(int level, double need, double cur, int levelShown, double lastTarget) {
  // A last level with nothing left to gather, or more gathered than needed, shows as a full bar.
  if ((cur == 0 && need == 0 && level == kLastLevel) || cur > need) return {.steps = {1}, .showLevelNow = true};
  // Below the last level a need of 0 would divide 0 by 0: such a level has nothing gathered yet.
  const double ratio = need > 0 ? cur / need : 0;
  BarPlan plan;
  if (ratio == 0) {
    // A bar standing partway first runs to full and then empties; one already at 0 or 1 goes
    // straight to 0.
    if (lastTarget != 0 && lastTarget != 1) plan.steps.push_back(1);
    plan.steps.push_back(0);
  } else if (level > levelShown && levelShown > 0) {
    // A level gained fills the bar before showing the rest: from level 3 to 4 with 30 of 120 the
    // steps are 1, then 0.25.
    plan.steps = {1, ratio};
  } else {
    plan.steps = {ratio};
  }
  plan.showLevelNow = level == levelShown || levelShown == 0 || plan.steps.size() == 1;
  return plan;
}

// A balance of 250 at price 100 gives 2. Price 0 with a positive balance gives infinity, which
// becomes INT_MAX and leaves `limit` to decide; 0 over 0 is NaN and gives 0.
int highestCount(double balance, double unitPrice, int limit) {
  const double units = std::floor(balance / unitPrice);
  int highest = 0;
  if (!std::isnan(units) && units > 0) highest = units >= INT_MAX ? INT_MAX : static_cast<int>(units);
  return limit >= 0 ? std::min(highest, limit) : highest;
}

std::string endDateHtml(int64_t secondsSince1970) {
  const Date date = Date::local(secondsSince1970 * 1000);
  return "<font color='#544307'><font color='#ca3604'>" + std::to_string(date.year) + "-" + twoDigits(date.month) +
         "-" + twoDigits(date.day) + " " + twoDigits(date.hour) + ":" + twoDigits(date.minute) + "</font></font>";
}

std::string clockText(int seconds) {
  seconds = std::max(seconds, 0);
  return twoDigits(seconds / 3600 % 100) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

// A cap of 1000 with 250 gathered and 100 per unit needs 7.5, so 8 units; with 5 held the answer
// is 5. The comparison with `held` comes before the cast, so an infinite count is never converted.
int suggestedPour(double cap, double curExp, double expPerUnit, int held) {
  const double units = std::ceil((cap - curExp) / expPerUnit);
  if (std::isnan(units) || units <= 0) return 0;
  return units >= held ? std::max(held, 0) : static_cast<int>(units);
}

// A total of 150 in a row that starts at 100 and spans 200 gives 25. A row that spans nothing
// counts as complete.
int previewPercent(double total, double rowNeed, double rowLevelExp) {
  if (rowLevelExp == 0) return 100;
  const double percent = std::floor((total - rowNeed) / rowLevelExp * 100);
  return percent > 100 ? 100 : static_cast<int>(percent);
}

}  // namespace AcuRules
