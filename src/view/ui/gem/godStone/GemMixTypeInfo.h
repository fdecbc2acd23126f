// The fusion recipes of one gem type, lowest level first.
#pragma once

#include <vector>

#include "model/tb/item/GemMixTb.h"

struct GemMixTypeInfo : RefCounted {
  explicit GemMixTypeInfo(int type);

  // The dearest recipe that `tickets` pays for, or none.
  Ref<GemMixTb> getMaxGemMixTbByRhf(int tickets) const;
  // The recipe of a level, whatever its type: the table is keyed by level alone.
  static Ref<GemMixTb> ofLevel(int level);
  // The floor of the mean of the main gems' levels.
  static int recipeLevel(int first, int second, int third) { return (first + second + third) / 3; }

  std::vector<Ref<GemMixTb>> gemMixTbList;
  Ref<GemMixTb> gemMixTb_min;
};
