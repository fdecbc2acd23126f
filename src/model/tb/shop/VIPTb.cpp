/*
 * Sorts a row with one column for each VIP level into a map from level to benefit, which vipArray
 * then searches.
 */
#include "model/tb/shop/VIPTb.h"

#include "platform/data/Strings.h"

void VIPTb::update(const Value& row) {
  copyColumns(row, CopyRule::Direct, {{"id", id}, {"vip_desc", vip_desc}});
  for (const auto& [column, value] : row.entries()) {
    const auto pieces = split(column, "_");
    // A column "vip_3" stores its value under 3; "id" has one piece and "vip_desc" ends in "desc",
    // so neither becomes a level.
    if (pieces.size() == 2 && pieces[1] != "desc") byLevel_[toInt(pieces[1])] = value.toInt();
  }
}

int VIPTb::vipArray(int vipLevel) const {
  const auto found = byLevel_.find(vipLevel);
  return found == byLevel_.end() ? 0 : found->second;
}
