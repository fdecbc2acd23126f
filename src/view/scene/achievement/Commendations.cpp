/*
 * Turns the server's reply into categories of shared entries and prepares them for the boards.
 * categoriesOf comes first; completedFirst and rowsOf then order and number the entries, and
 * rowsOf writes its results into the shared objects, so the board built last decides them. The
 * other functions only read: they look up categories, check conditions, count rewards and find a
 * portrait's looks.
 */
#include "view/scene/achievement/Commendations.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "view/scene/achievement/AchievementScene_Tiangongfang.h"

namespace biaozhangtang {

void addTexts(Value& entry) { AchievementScene_Tiangongfang::addTexts(entry); }

std::vector<Category> categoriesOf(const Value& content) {
  const Value& result = content["result"];
  const int nowShow = result["now_show"].toInt();
  std::vector<Category> categories(1, Category{kAllNode, {}});
  for (const Value& each : result["achieve_list"]) {
    Category category{each["node"].toInt(), {}};
    for (const Value& entry : each["info"]) {
      const auto shared = std::make_shared<Value>(entry);
      addTexts(*shared);
      category.info.push_back(shared);
      // The entry in now_show is left out here only; its own category still holds it.
      if ((*shared)["achieve_id"].toInt() != nowShow) categories.front().info.push_back(shared);
    }
    categories.push_back(std::move(category));
  }
  return categories;
}

// The pointer leads into the vector passed in, so it holds only as long as that vector is neither
// changed nor destroyed.
const Category* categoryOf(const std::vector<Category>& categories, int node) {
  const auto found = std::ranges::find(categories, node, &Category::node);
  return found == categories.end() ? nullptr : &*found;
}

const Category* categoryHolding(const std::vector<Category>& categories, int achieveId) {
  for (const Category& category : categories) {
    if (category.node == kAllNode) continue;
    for (const Entry& entry : category.info)
      if ((*entry)["achieve_id"].toInt() == achieveId) return &category;
  }
  return nullptr;
}

// With seven entries, the sixth opens row 2 and gets page 2 and index 6; the first has no line in
// and the seventh none out.
std::vector<Row> rowsOf(const std::vector<Entry>& entries, int node) {
  std::vector<Row> rows;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i % kPerRow == 0) rows.emplace_back();
    Value& entry = *entries[i];
    entry.set("page", static_cast<int>(rows.size()));
    entry.set("node", node);
    entry.set("index", static_cast<int>(i + 1));
    entry.set("line", i != 0);
    entry.set("over", i + 1 != entries.size());
    rows.back().push_back(entries[i]);
  }
  return rows;
}

std::vector<Entry> completedFirst(std::vector<Entry> entries) {
  std::ranges::stable_partition(entries, [](const Entry& entry) { return (*entry)["is_completed"].toInt() == 1; });
  return entries;
}

// No required lines means not met. Numbers are compared and not texts, so a reached "12" meets a
// required "9".
bool conditionsMet(const Value& required, const Value& reached) {
  if (required.size() == 0) return false;
  for (size_t i = 0; i < required.size(); ++i) {
    const std::string got = reached[i].toString();
    if (std::atoll(got.c_str()) < std::atoll(required[i].toString().c_str())) return false;
  }
  return true;
}

int waiting(const std::vector<Entry>& entries) {
  return static_cast<int>(std::ranges::count_if(entries, [](const Entry& entry) {
    return (*entry)["is_completed"].toInt() == 1 && (*entry)["is_received"].toInt() == 0;
  }));
}

PortraitLooks looksOf(int portraitId) {
  struct Pair {
    int oldId, newId, heading;
  };
  static constexpr std::array<Pair, 4> kPairs{
      {{4040003, 8080003, 1}, {4040001, 8080001, 2}, {4040002, 8080002, 2}, {4040004, 8080004, 2}}};
  static constexpr std::array<int, 4> kSingles{7700001, 7700002, 7700003, 7700004};
  PortraitLooks looks;
  if (std::ranges::find(kSingles, portraitId) != kSingles.end()) {
    looks.sheet = 5;
    looks.single = portraitId;
    return looks;
  }
  // An unknown portrait keeps this last pair, with neither look as the current one. For 8080001
  // the loop stops at place 1, which gives sheet 2, heading 2 and the new look.
  size_t place = kPairs.size() - 1;
  for (size_t i = 0; i < kPairs.size(); ++i) {
    if (kPairs[i].oldId == portraitId || kPairs[i].newId == portraitId) {
      place = i;
      looks.current = kPairs[i].oldId == portraitId ? PortraitLooks::Current::Old : PortraitLooks::Current::New;
      break;
    }
  }
  looks.sheet = static_cast<int>(place + 1);
  looks.heading = kPairs[place].heading;
  looks.oldId = kPairs[place].oldId;
  looks.newId = kPairs[place].newId;
  return looks;
}

}  // namespace biaozhangtang
