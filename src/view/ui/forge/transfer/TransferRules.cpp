/*
 * Computes the preview of a transfer and the warning that should precede it, from the two pieces
 * and the attribute table. Neither function changes the pieces or sends anything.
 */
#include "view/ui/forge/transfer/TransferRules.h"

#include <algorithm>

#include "model/rtools/Lookups.h"
#include "model/tb/TbResourceManager.h"

namespace TransferRules {

std::vector<Ref<XilianTb>> preview(const InfoForgeMatter& source, const InfoForgeMatter& target) {
  const MatterTb& from = *source.matterTb;
  const MatterTb& to = *target.matterTb;
  const int levelRise = to.xilian_level - from.xilian_level;
  // At equal level and quality nothing is converted, so the source's own list is returned with its
  // trend marks untouched.
  if (levelRise == 0 && from.colors == to.colors) return from.xilianList();

  std::vector<Ref<XilianTb>> moved;
  for (const auto& attribute : from.xilianList()) {
    // With a cap of 6, an attribute of 8 stars becomes 6 and one of 5 stays 5.
    const int star = std::min(RTools::getEquipMaxStar(target.colors), attribute->star);
    const auto row =
        queryFirstTb<XilianTb>("SELECT * FROM t_system_matter_xilian WHERE need_level = ? AND star = ? AND attr = ?",
                               {to.xilian_level, star, attribute->attr});
    // An attribute without a row at the target's level is left out, so the preview can be shorter
    // than the source's list.
    if (!row) continue;
    // The level decides the trend, and quality counts only at equal levels: from level 3 to 5
    // gives 2, an upward mark, whatever the qualities are.
    row->tranferStatus = levelRise != 0 ? levelRise : target.colors - source.colors;
    moved.push_back(row);
  }
  return moved;
}

Warning warning(const MatterTb& source, const MatterTb& target) {
  if (source.xilianStar() < target.xilianStar()) return Warning::TargetIsBetter;
  const auto isCut = [&](const auto& attribute) { return attribute->star > RTools::getEquipMaxStar(target.colors); };
  const bool cuts = std::any_of(source.xilianList().begin(), source.xilianList().end(), isCut);
  // A cut alone raises no warning: the source must also have more stars than the target. At equal
  // totals the answer is None.
  return cuts && source.xilianStar() > target.xilianStar() ? Warning::StarsAreCut : Warning::None;
}

}  // namespace TransferRules
