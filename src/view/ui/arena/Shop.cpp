/*
 * Loads the shop's picture sheet, then builds the scrolled list and asks the server for the goods.
 * The answer passes through info_, which filters it, into the rows. Only then can slip() start the
 * slide-in.
 */
#include "view/ui/arena/Shop.h"

#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/arena/ArenaUI.h"
#include "view/ui/arena/ShopList.h"

// The rows read this sheet in their constructor, so they can be made only between its loading and
// dispose().
Ref<CBigImages> Shop::cBigImages;

namespace {

constexpr Point kBackgroundAt{40, 120};
constexpr Rect kScroller{60, 132, 850, 470};
constexpr double kBeyondEnd = 25;

}  // namespace

Shop::Shop() : RSprite(true) {
  cBigImages = CBigImages::open(*this, "assets/images/ui/arenaUI/shop", [this] { build(); });
}

void Shop::build() {
  addImage(kBackgroundAt, "assets/images/img/ui_bg_panel");
  list_ = make<ShopList>();
  scroller_ = addChild(make<RVScrollBar>(kScroller.x, kScroller.y, kScroller.width, kScroller.height, list_, true));
  list_->setExtent(kScroller.height + kBeyondEnd);
  addImage({kBackgroundAt.x, kScroller.bottom() - 20}, "assets/images/img/ui_bg_panel_maskBottom");
  PHPServer::getInstance().sendData(kGoods, {playerId()},
                                    {.success = guard([this](const Value& content) {
                                       info_.setTokenList(content, UserDataManager::getInstance().credit);
                                       list_->update(info_.tokenList);
                                       // The extent follows the number of rows: 6 rows give 6 *
                                       // 115 + 25 = 715.
                                       list_->setExtent(list_->rowCount() * kRowPitch + kBeyondEnd);
                                       arrived_ = true;
                                       slip();
                                     })});
}

void Shop::slip() {
  // A call before the goods have arrived does nothing; the answer's handler calls again once they
  // have.
  if (!ArenaUI::getInstance().isShowCom() || !arrived_) return;
  list_->setExtent(list_->rowCount() * kRowPitch + kBeyondEnd);
  // Back to the top, because the slide moves only the first rows.
  scroller_->setDisplayObjectY(0);
  list_->slip();
}

void Shop::dispose() {
  RSprite::dispose();
  cBigImages = nullptr;
  list_ = nullptr;
  scroller_ = nullptr;
}
