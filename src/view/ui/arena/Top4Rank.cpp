/*
 * Stacks four fixed rows and refills them in place from the head of the list.
 */
#include "view/ui/arena/Top4Rank.h"

#include "view/ui/arena/ItemTop4.h"

namespace {

constexpr double kRowPitch = 45;

}  // namespace

Top4Rank::Top4Rank() : RSprite(true) {
  for (int i = 0; i < kRows; ++i) rows_.push_back(addChild(make<ItemTop4>(), {0, kRowPitch * i}));
}

void Top4Rank::update(const std::vector<InfoRankSingle>& list) {
  if (list.empty()) return;
  for (int i = 0; i < kRows; ++i) {
    // A row past the end gets no entry and hides itself: with three players the fourth disappears.
    rows_[i]->update(i < std::ssize(list) ? std::optional(list[i]) : std::nullopt);
  }
}
