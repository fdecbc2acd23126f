/*
 * Draws one piece of price news. The goods, city and price are rebuilt in content_ for each
 * record, while the age label is made once and only given a new starting time.
 */
#include "view/scene/voyage/drunkery/ItemDrunkery2.h"

#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "view/scene/voyage/drunkery/DrunkeryTimeCountUp.h"
#include "view/scene/voyage/drunkery/VoyageDrunkeryUI.h"
#include "view/scene/voyage/jiaoyi/GoodsLook.h"

namespace {

constexpr double kWidth = 137;
constexpr Point kCityAt{0, 8};
constexpr Point kIconAt{28, 40};
constexpr Point kThroughAt{70, 36};
constexpr Point kTicketAt{12, 124};
constexpr double kTicketScale = 0.8;
constexpr Point kPriceAt{54, 124};
constexpr Point kAgeAt{0, 152};

}  // namespace

ItemDrunkery2::ItemDrunkery2() : RSprite(true) {
  addChild(make<Bitmap>(VoyageDrunkeryUI::getInstance().itemBMD3()));
  content_ = add<RSprite>();
  // Kept outside content_, whose children setData disposes. It counts from 0 until a record brings
  // the real age.
  age_ = addAt<DrunkeryTimeCountUp>(kAgeAt, 0);
}

void ItemDrunkery2::setData(Ref<DrunkeryAbroadGoodsData> record) {
  // A null record changes nothing: the card keeps its earlier news.
  if (!record) return;
  data_ = std::move(record);
  age_->updateSec(data_->share_time);
  content_->disposeChildren();
  const auto& sheet = VoyageDrunkeryUI::getInstance().bigImages();
  // The label takes HTML, so the name is escaped to show as plain text.
  content_->addLabel(kCityAt, escapeHtml(data_->name),
                     {.color = 0x530E06, .size = 22, .width = kWidth, .align = TextAlign::Center});
  GoodsLook::addIcon(*content_, sheet, kIconAt, data_->goods_id, data_->special_type > 0);
  if (data_->is_neighbor > 0) content_->addPicture(kThroughAt, sheet, "through");
  content_->addPicture(kTicketAt, sheet, "sp")->setScale(kTicketScale);
  // The shown price is new_price, the one that price_status was graded by.
  GoodsLook::addPrice(*content_, sheet, kPriceAt, data_->new_price, data_->price_status);
}
