/*
 * Draws as many stars as the item's colour allows, the earned ones lit and the rest dim.
 */
#include "ui/tips/item/TipsMatterXilianStar.h"

#include "model/rtools/Lookups.h"
#include "ui/icon/Star3.h"

namespace {

constexpr Size kRoom{200, 30};
constexpr Point kFirstStarAt{-3, -5};
constexpr double kPitch = 20;
constexpr int kShineFrom = 11;
constexpr auto kShineStagger = 50ms;

}  // namespace

void TipsMatterXilianStar::fill(const Ref<MatterTb>& item) {
  if (!item->isEquip()) return;
  stackLine();
  const auto holder = stackHolder(kRoom);
  const int cap = RTools::getEquipMaxStar(item->colors);
  const int stars = item->xilianStar();
  // With a cap of 8, 8 stars shine; with a cap of 12, 10 are merely lit.
  const Star3::Status lit = stars >= kShineFrom || stars >= cap ? Star3::kShining : Star3::kLit;
  for (int i = 0; i < cap; ++i) {
    const auto star = make<Star3>();
    star->setPosition(kFirstStarAt + Point(i * kPitch, 0));
    star->update(i < stars ? lit : Star3::kDim, i * kShineStagger);
    // Index 0 puts each star behind the ones before it.
    holder->addChildAt(star, 0);
  }
}
