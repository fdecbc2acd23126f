/*
 * Keeps one row sprite for each good, replaces them all on an update, and marks its own height
 * with an invisible strip.
 */
#include "view/ui/arena/ShopList.h"

#include "platform/display/Graphics.h"
#include "platform/tween/Tween.h"
#include "view/ui/arena/Shop.h"
#include "view/ui/arena/ShopMatterTokenSingle.h"

namespace {

constexpr double kSlideFrom = 830;
constexpr auto kSlideTime = 300ms, kStagger = 150ms;

}  // namespace

void ShopList::update(const std::vector<InfoShopMatterToken>& list) {
  for (const auto& row : rows_) row->dispose();
  rows_.clear();
  for (size_t i = 0; i < list.size(); ++i) {
    rows_.push_back(addChild(make<ShopMatterTokenSingle>(list[i]), {0, Shop::kRowPitch * i}));
  }
}

void ShopList::setExtent(double height) {
  // Without the clear, a taller strip from before would remain and the height could not shrink.
  graphics().clear();
  graphics().fillRect({0, 0, 1, height}, 0, 0);
}

void ShopList::slip() {
  for (int i = 0; i < kSlidingRows && i < rowCount(); ++i) {
    const auto& row = rows_[i];
    // Stops a slide still under way, so that two tweens do not pull at the same x.
    Tween::kill(row);
    row->setX(-kSlideFrom);
    // The delays are 0, 150, 300 and 450 ms, so the fourth row comes to rest after 750 ms.
    tween(row, kSlideTime, {.x = 0}, {.delay = kStagger * i, .ease = Ease::ExpoOut});
  }
}
