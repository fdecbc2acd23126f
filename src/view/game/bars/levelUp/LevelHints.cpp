/*
 * Chooses what to show for a level in three steps, each tried only if the one before found
 * nothing. Features that open at exactly this level come first, then the first row with a note for
 * it, then the rows whose ranges cover it.
 */
#include "view/game/bars/levelUp/LevelHints.h"

#include <algorithm>
#include <limits>

#include "platform/base/Random.h"
#include "platform/data/Strings.h"

namespace {

// Of these rows' hints only one is shown.
bool isAlternative(const Value& row) { return row["id"].toInt() >= 5 && row["id"].toInt() <= 7; }

// `range` is one level, "25", or two, "10-20".
bool covers(const std::string& range, int level) {
  // A single level is both front and back of the list, so "25" covers just 25.
  const std::vector<int> ends = splitInts(range, "-");
  return !ends.empty() && ends.front() <= level && level <= ends.back();
}

std::vector<LevelHint> rangedHints(Value::List rows, int level) {
  // Rows with a note come first, the others by rising zm_level; equal ones keep their table order.
  std::ranges::stable_sort(rows, {}, [](const Value& row) {
    return row["note"].isNull() ? row["zm_level"].toInt() : std::numeric_limits<int>::min();
  });
  Value::List matches;
  for (const Value& row : rows) {
    for (const std::string& range : split(row["range_level"].toString(), ";")) {
      if (covers(range, level)) matches.push_back(row);
    }
  }

  // Counts through the alternatives: with rows 5, 6 and 7 matching and chosen = 1, row 6 stays and
  // the other two are skipped.
  const int chosen = Random::below(static_cast<int>(std::ranges::count_if(matches, isAlternative)));
  int alternative = 0;
  std::vector<LevelHint> hints;
  for (const Value& row : matches) {
    if (isAlternative(row) && alternative++ != chosen) continue;
    hints.push_back({row["icon_id"].toString(), "", row["turn_to"].toString()});
  }
  return hints;
}

}  // namespace

std::vector<LevelHint> getOpenClock(Value::List rows, int level) {
  std::vector<LevelHint> features;
  for (const Value& row : rows) {
    if (row["zm_level"].toInt() == level)
      features.push_back({row["icon_id"].toString(), row["function_desc"].toString(), "", true});
  }
  if (!features.empty()) return features;

  for (const Value& row : rows) {
    if (row["note_level"].toInt() == level)
      return {{row["icon_id"].toString(), row["note"].toString(), row["turn_to"].toString()}};
  }
  return rangedHints(std::move(rows), level);
}
