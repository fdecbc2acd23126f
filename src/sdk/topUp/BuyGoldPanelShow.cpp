/*
 * Sorts the offers, waits for the picture sheet and then lays out one BuyItem for each in a
 * scrolling column. The sheet must be there first, as the rows cut their pictures from it while
 * they are constructed.
 */
#include "sdk/topUp/BuyGoldPanelShow.h"

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "sdk/topUp/BuyItem.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/loaders/PSwfToBitmapData.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr Point kShopkeeper{-332, -27};
constexpr Point kHint{-185, -85};
constexpr Rect kBackdrop{-5, -5, 690, 460};
constexpr Rect kWindow{5, 0, 700, 450};
constexpr double kRowGap = 10;

bool showsMonthCardHint() { return UserDataManager::getInstance().month_card != 1 && !isEdition({7, 8}); }

}  // namespace

BuyGoldPanelShow::BuyGoldPanelShow(std::vector<GoldOffer> offers, BuyHandler onBuy)
    : RSprite(true), offers_(std::move(offers)), onBuy_(std::move(onBuy)) {
  // The sort is stable, so offers with the same item_id keep the server's order.
  std::ranges::stable_sort(offers_, {}, &GoldOffer::item_id);
  sheet_ = CBigImages::open(*this, "assets/images/ui/buy/1", [this] { build(); });
}

void BuyGoldPanelShow::build() {
  addPicture(kShopkeeper, sheet_, "woman");
  PSwfToBitmapData::load(*this, "assets/images/img/img_guid9_4.png", [this](Ref<BitmapData> paper) {
    const Size size{kBackdrop.width, kBackdrop.height};
    // The paper is loaded separately and may come after the rows, so it is moved to index 0,
    // behind everything else.
    setChildIndex(addAt<GridBitmapShape>(kBackdrop.topLeft(), std::move(paper), size, Padding(30)), 0);
  });

  const auto rows = make<RSprite>(true);
  double y = 0;
  for (const GoldOffer& offer : offers_) {
    rows->addAt<BuyItem>({0, y}, offer, onBuy_, sheet_);
    y += BuyItem::kHeight + kRowGap;
  }
  // The gap after the last row does not count: five rows give 5 * 110 - 10 = 540, while three give
  // 320 and are raised to the window's 450.
  rows->graphics().fillRect({0, 0, kWindow.width, std::max(kWindow.height, y - kRowGap)}, 0, 0);
  add<RVScrollBar>(kWindow.x, kWindow.y, kWindow.width, kWindow.height, rows);

  if (showsMonthCardHint()) addPicture(kHint, sheet_, "充值小提示");
}
