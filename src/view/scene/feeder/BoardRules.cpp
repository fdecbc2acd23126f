/*
 * Turns a board map file and the server's numbers into what the dice board shows, with no state of
 * its own. readBoard yields the cells in drawing order together with a map of standing points, and
 * walkPoints later cuts a token's way out of that map. The remaining functions are pure choices of
 * text, picture or size.
 */
#include "view/scene/feeder/BoardRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"

namespace feeder {
namespace {

constexpr double kOptionPitch = 135;
constexpr int kPickerMargin = 60;
constexpr int kPickerLeast = 520;
constexpr int kPickerRowX = 30;

std::string shortest(double number) { return formatNumber(number); }

}  // namespace

std::optional<BoardFile> readBoard(const Value& file) {
  if (!file.isObject()) return std::nullopt;
  BoardFile board{.id = file["id"].toInt(), .imageBG = file["imageBG"].toString()};
  std::vector<Value> records(file["list"].begin(), file["list"].end());
  // The sort is stable, so cells with the same `y` keep the order of the file.
  std::stable_sort(records.begin(), records.end(),
                   [](const Value& a, const Value& b) { return a["y"].toNumber() < b["y"].toNumber(); });
  for (const Value& record : records) {
    BoardCell cell{.position = {record["x"].toNumber() * kCellWidth, record["y"].toNumber() * kCellHeight},
                   .tile = record["bg"].toString(),
                   .icon = record["icon"].toString(),
                   .index = record["index"].toInt(),
                   .data = record};
    // Where two cells share a number the later one stands for it.
    board.points[cell.index] = cell.standingPoint();
    board.cells.push_back(std::move(cell));
  }
  return board;
}

std::string boardBackground(const std::string& imageBG) {
  std::string name = imageBG;
  if (const auto at = name.find(".jpg"); at != std::string::npos) name.replace(at, 4, ".png");
  return "assets/images/ui/branch/bg/" + name;
}

std::vector<Point> walkPoints(const std::map<int, Point>& points, int from, int to) {
  // Walked over the cells that exist, so that a number far off the board costs no more than the board itself.
  std::vector<Point> way;
  if (from < to) {
    // The start cell is left out: with cells 3, 5 and 6, a walk from 3 to 6 passes 5 and 6.
    for (auto cell = points.upper_bound(from); cell != points.end() && cell->first <= to; ++cell) {
      way.push_back(cell->second);
    }
  } else if (to < from) {
    // Reversing lower_bound gives the nearest cell below `from`: with cells 1, 2 and 4, a walk
    // from 4 to 1 passes 2, then 1.
    for (auto cell = std::make_reverse_iterator(points.lower_bound(from)); cell != points.rend() && cell->first >= to;
         ++cell) {
      way.push_back(cell->second);
    }
  }
  return way;
}

// Truncation cuts toward zero without rounding: 0.12349 becomes 1234.9, then 1234, then 12.34.
std::string percentOf(double fraction) { return shortest(std::trunc(fraction * 10000) / 100); }

std::optional<std::string> rewardIcon(double rewardBuff) {
  if (rewardBuff <= -2000) return "images/reward2";
  if (rewardBuff < 0) return "images/reward1";
  return std::nullopt;
}

std::string buffIcon(const Value& buffs) {
  double sum = 0;
  for (const Value& buff : buffs) sum += buff.toNumber();
  return sum >= 0 ? "images/attr2" : "images/attr";
}

std::string pouchPicture(int type, double num) {
  switch (type) {
    case 4: return "images/p1";
    case 5: return num > 0 ? "images/p3" : "images/p4";
    case 6: return "images/p2";
    default: return "images/poket03";
  }
}

int pickerWidth(int options) {
  // Three options need 465 and get the least width, 520; four get 600.
  return std::max(kPickerLeast, options * static_cast<int>(kOptionPitch) + kPickerMargin);
}

int pickerRowX(int options) {
  const int row = options * static_cast<int>(kOptionPitch);
  // A row in a picker of least width is centred: three options take 405, so the row starts at 57.
  // A wider picker starts it at 30.
  return row + kPickerMargin < kPickerLeast ? (kPickerLeast - row) / 2 : kPickerRowX;
}

}  // namespace feeder
