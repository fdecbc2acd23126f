/*
 * Fills the two hill lists from one Value and keeps both sorted. The constructor and every move
 * end in the same sort, so the getters' order holds after either. The two public moves differ only
 * in which list they pass as the source.
 */
#include "model/xiake/InfoXiakePanel.h"

#include <algorithm>
#include <tuple>

#include "platform/data/Value.h"

InfoXiakePanel::InfoXiakePanel(const Value& content)
    : qs_total_num(content["qs_sum"].toInt()),
      qs_cur_num(content["qs_cur_sum"].toInt()),
      hs_total_num(content["hs_sum"].toInt()),
      hs_cur_num(content["hs_cur_sum"].toInt()),
      need_gold(content["need_gold"].toInt()),
      add_num(content["add_num"].toInt()) {
  for (const Value& hero : content["dizi_list"][0]) front_.emplace_back(hero);
  for (const Value& hero : content["dizi_list"][1]) back_.emplace_back(hero);
  sort();
}

void InfoXiakePanel::move(const std::vector<int>& ids, Heroes& from, Heroes& to) {
  for (const int id : ids) {
    // Searched afresh for each id, since erasing invalidates iterators; an id given twice moves
    // once.
    const auto found = std::ranges::find(from, id, &InfoXiakeNpc::npcID);
    if (found == from.end()) continue;
    to.push_back(std::move(*found));
    from.erase(found);
  }
  sort();
  qs_cur_num = static_cast<int>(front_.size());
  hs_cur_num = static_cast<int>(back_.size());
}

void InfoXiakePanel::sort() {
  const auto strength = [](const InfoXiakeNpc& hero) { return std::tuple(hero.colors, hero.level, hero.rate); };
  // Type 2 goes before type 1. Level only decides between equal colors: color 2 at level 30
  // precedes color 3 at level 1.
  std::ranges::stable_sort(front_, [&](const InfoXiakeNpc& a, const InfoXiakeNpc& b) {
    return a.type != b.type ? a.type > b.type : strength(a) < strength(b);
  });
  std::ranges::stable_sort(back_, std::greater(), strength);
}
