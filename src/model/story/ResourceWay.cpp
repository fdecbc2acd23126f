/*
 * Picks one category's rows out of the guide's table and sorts them for a player's level.
 */
#include "model/story/ResourceWay.h"

#include <algorithm>
#include <utility>

std::vector<ResourceWay> ResourceWay::ofCategory(const Value::List& rows, int category, int playerLevel) {
  std::vector<ResourceWay> ways;
  for (const Value& row : rows) {
    if (row["type"].toInt() != category) continue;
    ways.push_back({.name = row["name"].toString(),
                    .desc = row["desc"].toString(),
                    .need_level = row["need_level"].toInt(),
                    .star_level = row["star_level"].toInt(),
                    .icon = row["icon"].toString(),
                    .entrance = row["entrance"].toString(),
                    .open = playerLevel >= row["need_level"].toInt()});
  }
  const auto key = [](const ResourceWay& way) { return std::pair(way.open, std::to_string(way.star_level)); };
  // The pair compares openness first, so an open way with three stars leads a closed one with
  // five. Equal ways keep the table's order.
  std::stable_sort(ways.begin(), ways.end(), [&](const auto& a, const auto& b) { return key(a) > key(b); });
  return ways;
}
