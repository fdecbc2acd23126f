// The commendations as the wing works on them: the categories of the server with the all category in front, whose
// entries are the same objects, so that a change made on one board shows on every board.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace biaozhangtang {

using Entry = std::shared_ptr<Value>;
using Row = std::vector<Entry>;

constexpr int kAllNode = 1, kPortraitNode = 300;
constexpr size_t kPerRow = 5;

struct Category {
  int node = 0;
  std::vector<Entry> info;
};

// The reply's categories in its order, behind the all category, which leaves out the entry `now_show` names.
// Every entry gets the name and the condition texts of its table row.
std::vector<Category> categoriesOf(const Value& content);
void addTexts(Value& entry);

// The first category other than the all one that holds the entry, or nullptr.
const Category* categoryHolding(const std::vector<Category>& categories, int achieveId);
const Category* categoryOf(const std::vector<Category>& categories, int node);

// Five to a row; every entry learns its row (`page`), its board (`node`), its running number (`index`) and whether
// a line comes in (`line`) or goes out (`over`) on the zigzag path.
std::vector<Row> rowsOf(const std::vector<Entry>& entries, int node);
// The completed ones first, each group in its order.
std::vector<Entry> completedFirst(std::vector<Entry> entries);

// Every line's reached value against its required one, as whole numbers; a missing reached value is 0.
bool conditionsMet(const Value& required, const Value& reached);
// Completed and not claimed yet: a category's count.
int waiting(const std::vector<Entry>& entries);

// The looks that a portrait belongs to: one of four pairs, old and new, or a portrait of its own.
struct PortraitLooks {
  int sheet = 4;    // 1 to 4 for the pairs, 5 for the single portraits.
  int heading = 2;  // The pair's heading.
  int oldId = 0, newId = 0;
  int single = -1;  // The single portrait, else -1.
  enum class Current { Old, New, Neither } current = Current::Neither;
};
PortraitLooks looksOf(int portraitId);

}  // namespace biaozhangtang
