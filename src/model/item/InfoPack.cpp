/*
 * Sorts the bag answer into the lists of the tabs. Each list goes through ranked, which compares
 * tuples, so a later member matters only when the earlier ones are equal. Blueprints are sorted
 * apart and appended, which keeps them behind the equipment whatever their rank.
 */
#include "model/item/InfoPack.h"

#include <algorithm>
#include <tuple>

#include "model/tb/TbResourceManager.h"

namespace {

// The records of `rows`, the highest rank first.
template <class Record, class Rank>
InfoPack::Items ranked(const Value& rows, Rank rankOf) {
  auto records = toRecords<Record>(rows);
  std::ranges::sort(records, std::greater(), rankOf);
  return {records.begin(), records.end()};
}

InfoPack::Items sortedEquipment(const Value& rows) {
  return ranked<InfoEquip>(rows, [](const Ref<InfoEquip>& piece) {
    const MatterTb& item = *piece->matterTb;
    // The order is descending, so the negated type puts low types first: type 1 gives -1 and comes
    // before type 2 with -2. It is widened before the minus sign, so even the lowest int can be
    // negated. The other members put high values first.
    return std::tuple(-std::int64_t{piece->matterType}, item.xilian_level, item.sys_matter_id, item.duan,
                      item.xilianStar(), piece->id);
  });
}

InfoPack::Items sortedStacks(const Value& rows) {
  return ranked<InfoSundry>(
      rows, [](const Ref<InfoSundry>& stack) { return std::tuple(stack->matterType, stack->colors, stack->id); });
}

}  // namespace

InfoPack::InfoPack(const Value& content)
    : equipList(sortedEquipment(content["zhuangbei"]["zhuangbei"])), stoneList(sortedStacks(content["stone"])) {
  for (const auto& blueprint : sortedStacks(content["zhuangbei"]["tuzhi"])) equipList.push_back(blueprint);

  // The groups are joined before sorting, so that the tab has one order throughout.
  Value sundries;
  for (const Value& group : content["other"]) {
    for (const Value& row : group) sundries.push(row);
  }
  sundryList = sortedStacks(sundries);
  for (const auto& stack : sundryList) {
    // Tokens may lie in several stacks, so their counts are summed.
    if (stack->sysMatterId == kTokenItem) token += stack->ownNum;
  }
}
