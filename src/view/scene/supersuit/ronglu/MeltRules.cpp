/*
 * Works out the experience that entries give and the order in which they are preferred.
 */
#include "view/scene/supersuit/ronglu/MeltRules.h"

#include <algorithm>
#include <cmath>

namespace MeltRules {

int qualityFactor(int colors) {
  const double c = colors;
  const int curve = static_cast<int>(0.6429 * c * c - 1.0429 * c + 3.4);
  // For colors 5 the curve gives 14.258, cut to 14, and 5 / 5 adds 1, so the factor is 15.
  return std::max(3, curve + colors / 5);
}

int expOf(const InfoMatterFDZS& entry) {
  if (!entry.matterTb) return 0;
  if (entry.matter_type == MatterTb::kFurnaceFeed) return entry.matterTb->re_effect_a;
  return entry.matterTb->need_user_npc_level * qualityFactor(entry.colors);
}

int expOf(const std::vector<Ref<InfoMatterFDZS>>& entries) {
  int sum = 0;
  for (const auto& entry : entries) sum += expOf(*entry);
  return sum;
}

void sortForChoice(std::vector<Ref<InfoMatterFDZS>>& entries) {
  // Materials (2) come before equipment (1), then higher colors first; equal entries keep their
  // order.
  std::ranges::stable_sort(entries, [](const Ref<InfoMatterFDZS>& a, const Ref<InfoMatterFDZS>& b) {
    if (a->color_sort != b->color_sort) return a->color_sort > b->color_sort;
    return a->colors > b->colors;
  });
}

}  // namespace MeltRules
