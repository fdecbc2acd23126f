/*
 * Draws one cell of the cargo pages. The background is made once and stays, while render clears
 * and refills content_ for the row the cell now holds.
 */
#include "view/scene/voyage/drunkery/DrunkeryPageItem.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "view/scene/voyage/com/ComItemModian.h"
#include "view/scene/voyage/dataModel/DrunkeryUserData.h"
#include "view/scene/voyage/drunkery/VoyageDrunkeryUI.h"
#include "view/scene/voyage/jiaoyi/GoodsLook.h"

namespace {

constexpr uint32_t kPaid = 37020, kCount = 37009;
constexpr Point kIconAt{54, 14};
constexpr Point kPaidAt{20, 108};
constexpr Point kCountAt{20, 142};
constexpr int kGap = 10;

std::string blue(const std::string& text) { return concat("<font color='#005a8d'>", text, "</font>"); }

}  // namespace

DrunkeryPageItem::DrunkeryPageItem() {
  addChild(make<Bitmap>(VoyageDrunkeryUI::getInstance().itemBMD5()));
  content_ = add<RSprite>();
}

void DrunkeryPageItem::render() {
  // Cleared before the empty check, so that a cell left without a row does not keep the goods it
  // showed before.
  content_->disposeChildren();
  // The card only shows; a press on it swipes the pages.
  setMouseEnabled(false, isNull() ? InputOff::kEmpty : InputOff::kShowOnly);
  // An empty cell shows only its background.
  if (isNull()) return;
  // The typed record is needed only while drawing, so it is built from the raw row on each render.
  const DrunkeryUserData goods(data());
  GoodsLook::addIcon(*content_, VoyageDrunkeryUI::getInstance().bigImages(), kIconAt, goods.goods_id,
                     goods.special_type > 0);
  content_->addAt<ComItemModian>(kPaidAt, Lan::t(kPaid), concat(goods.my_price), kGap);
  content_->addAt<ComItemModian>(kCountAt, blue(Lan::t(kCount)), blue(concat(goods.num)), kGap);
}
