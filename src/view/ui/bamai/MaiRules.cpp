/*
 * Holds the arithmetic of the meridian screens as functions that keep no state. A cultivation
 * answer passes through gains, which takes off what the step already gave, and then through
 * gainLines, which words what is left. The others derive a dot's state from the whole list of
 * meridians.
 */
#include "view/ui/bamai/MaiRules.h"

#include <algorithm>
#include <cmath>

#include "core/Lan.h"
#include "model/tb/skill/BamaiTb.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"
#include "view/ui/bamai/MaiDotData.h"

namespace {

constexpr int kFullLevel = 9;
constexpr int kMeridians = 8;
constexpr char kGainOpen[] = "<font color='#5db10a'>";

// Clears the residue of binary subtraction, so 0.07 less 0.05 gives 0.02.
double hundredths(double value) { return std::round(value * 100) / 100; }

// A gain's amount against the step's own: whole for flat amounts, to the hundredth for fractions.
double less(double effect, double own, bool flat) { return flat ? std::trunc(effect) - own : hundredths(effect - own); }

std::string effectName(int type) {
  static constexpr uint32_t kNames[] = {3014, 3015, 3016, 3017, 3018, 3019, 32012, 32013};
  return type >= 1 && type <= 8 ? Lan::t(kNames[type - 1]) : std::string();
}

}  // namespace

namespace MaiRules {

std::string amountText(double amount) {
  if (amount > 1) return concat(amount);
  // Rounded to two decimals of a percent: 0.05254 becomes 525 and then "5.25%".
  return concat(std::round(amount * 10000) / 100, "%");
}

std::vector<std::pair<int, double>> gains(const Value& msg, const BamaiTb* cultivated) {
  // Without a cultivated step the amounts are returned as they came. Otherwise the first two are
  // reduced by position, not by type, and later ones pass through.
  std::vector<std::pair<int, double>> all;
  for (const Value& entry : msg) all.emplace_back(entry["type"].toInt(), entry["effect"].toNumber());
  if (!cultivated || all.empty()) return all;
  // Decided from the first amount before it is reduced, and applied to both.
  const bool flat = all[0].second > 1;
  all[0].second = less(all[0].second, cultivated->ext_effect_1, flat);
  if (all.size() >= 2) all[1].second = less(all[1].second, cultivated->ext_effect_2, flat);
  return all;
}

std::vector<std::string> gainLines(const std::vector<std::pair<int, double>>& gains) {
  std::vector<std::string> lines;
  for (const auto& [type, gain] : gains) {
    if (type > 0 && gain > 0) lines.push_back(concat(effectName(type), kGainOpen, "  + ", amountText(gain), "</font>"));
  }
  return lines;
}

bool fullCycle(const std::vector<MaiDotData>& meridians) {
  if (std::ssize(meridians) < kMeridians) return false;
  for (const MaiDotData& meridian : meridians) {
    // Meridians beyond the eighth have to reach the level as well.
    if (meridian.level < kFullLevel) return false;
  }
  return true;
}

int newestIndex(const std::vector<MaiDotData>& meridians) {
  int open = 0;
  // Counting starts at the second meridian, so the count serves as an index if they open in order.
  for (size_t i = 1; i < meridians.size(); ++i) open += meridians[i].active > 0 ? 1 : 0;
  return open;
}

// Outside the full cycle a level above 9 still shows 9, the highest digit there is.
int levelDigit(int level, bool fullCycle) { return fullCycle ? level % kFullLevel : std::clamp(level, 0, kFullLevel); }

}  // namespace MaiRules
