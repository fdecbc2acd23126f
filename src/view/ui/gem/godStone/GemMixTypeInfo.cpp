/*
 * Loads one type's recipes and picks among them by ticket cost; a type without rows leaves the
 * list empty and gemMixTb_min null.
 */
#include "view/ui/gem/godStone/GemMixTypeInfo.h"

#include "model/tb/TbResourceManager.h"

GemMixTypeInfo::GemMixTypeInfo(int type)
    : gemMixTbList(queryTb<GemMixTb>("SELECT * FROM t_system_gem_mix WHERE gem_type = ? ORDER BY gem_level", {type})) {
  if (!gemMixTbList.empty()) gemMixTb_min = gemMixTbList.front();
}

Ref<GemMixTb> GemMixTypeInfo::getMaxGemMixTbByRhf(int tickets) const {
  Ref<GemMixTb> best;
  for (const auto& recipe : gemMixTbList) {
    // Between recipes of equal cost the earlier, lower-level one stays.
    if (recipe->need_matter_num <= tickets && (!best || recipe->need_matter_num > best->need_matter_num)) best = recipe;
  }
  return best;
}

Ref<GemMixTb> GemMixTypeInfo::ofLevel(int level) { return getTb<GemMixTb>(level); }
