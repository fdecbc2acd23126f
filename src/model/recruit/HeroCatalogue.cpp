/*
 * Cuts the hero table down, once at construction, to the rows whose area list admits the edition,
 * and marks a kept hero as had when the owned list of its tier names it. The tier queries then
 * only read those two stores. Entries are not updated afterwards, so a newly won hero shows only
 * in a new catalogue.
 */
#include "model/recruit/HeroCatalogue.h"

#include <algorithm>

#include "platform/data/Strings.h"

namespace {

constexpr char kEveryArea[] = "0";

// An edition without a case reads as area 2, so a row "1|4" is kept for editions 5 and 10 only.
const char* areaCodeOf(int edition) {
  switch (edition) {
    case 5: return "1";
    case 6: return "3";
    case 10: return "4";
    default: return "2";
  }
}

}  // namespace

HeroCatalogue::HeroCatalogue(const Value::List& rows, const Value& owned, int edition) : owned_(owned) {
  const auto isHere = [&](const std::string& area) { return area == kEveryArea || area == areaCodeOf(edition); };
  for (const Value& row : rows) {
    if (std::ranges::none_of(split(row["area"].toString(), "|"), isHere)) continue;
    Entry entry{row["npc_id"].toInt(), row["colors"].toInt(), row["icon_id"].toInt(), row["npc_name"].toString()};
    entry.isHave = std::ranges::count(owned[entry.colors].toInts(), entry.npc_id) > 0;
    entries_.push_back(std::move(entry));
  }
}

std::vector<HeroCatalogue::Entry> HeroCatalogue::entries(int tier) const {
  std::vector<Entry> kept;
  std::ranges::copy_if(entries_, std::back_inserter(kept), [&](const Entry& entry) { return entry.colors == tier; });
  return kept;
}

int HeroCatalogue::ownedCount(int tier) const { return static_cast<int>(owned_[tier].size()); }
