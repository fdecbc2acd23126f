/*
 * Turns a region's answer into typed fields and flattens its turned boxes into one vector; that
 * vector's size is both the progress of the cycle and the index of the next price.
 */
#include "view/ui/yunyou/InfoYunyouLevel.h"

namespace {

std::vector<int> intsOf(const Value& values) {
  std::vector<int> ints;
  for (const Value& value : values) ints.push_back(value.toInt());
  return ints;
}

}  // namespace

InfoYunyouLevel::InfoYunyouLevel(const Value& region, int oneKeyTimes)
    : id(region["id"].toInt()),
      level(region["level"].toInt()),
      needUserLev(region["need_user_level"].toInt()),
      count(region["count"].toInt()),
      silvers(intsOf(region["silvers"])),
      list(intsOf(region["yunyou_list"])),
      freeCount(region["free_count"].toInt()),
      reflashGold(region["reflash_gold"].toInt()),
      reflashCount(region["reflash_count"].toInt()),
      one_key_silver(region["one_key_silver"].toInt()),
      one_key_token(region["one_key_token"].toInt()),
      one_key_times(oneKeyTimes) {
  updateLeftItemState(region["yunyou_state_list"]);
  const Value& status = region["yunyou_status"];
  // A null status leaves the optional empty, so no cycle is under way; a status that is present
  // but has no entries still engages it, with turned() at 0.
  if (status.isNull()) return;
  yunyouStatus.emplace();
  for (const Value& pair : status) {
    for (const auto& [box, entry] : pair.entries()) yunyouStatus->emplace_back(Value(box).toInt(), entry.toInt());
  }
}

void InfoYunyouLevel::updateLeftItemState(const Value& values) { yunyouLeftItemState = intsOf(values); }

int InfoYunyouLevel::nextPrice() const {
  const int done = turned();
  // With prices {10, 20, 30, 40} and two boxes turned the answer is silvers[2], 30; a price list
  // shorter than the cycle also ends in -1, not in a read past its end.
  if (done >= kBoxesPerCycle || done >= std::ssize(silvers)) return -1;
  return silvers[done];
}
