/*
 * Sums a purchase's awards under a joined type and id, so that getNum finds a total directly and
 * gives 0 for an award that is absent.
 */
#include "view/ui/newGift/NewGiftBuyVO.h"

#include "platform/data/Strings.h"

NewGiftBuyVO::NewGiftBuyVO(const Value& content) : cost_gold(content["cost_gold"].toNumber()), award(content["award"]) {
  // Entries with the same key add up: counts of 2 and 3 give 5.
  for (const DropRecord& drop : award) counts_[concat(drop.type, "_", drop.id)] += drop.num;
}

int64_t NewGiftBuyVO::getNum(const std::string& type, int id) const {
  const auto found = counts_.find(concat(type, "_", id));
  return found == counts_.end() ? 0 : found->second;
}

void NewGiftBuyVO::dispose() {
  award.clear();
  counts_.clear();
}
