#include "view/scene/voyage/jiaoyi/ItemScroll2.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/button/PBmpButton.h"
#include "view/guide/GuideManager.h"
#include "view/scene/voyage/com/ComItemModian.h"
#include "view/scene/voyage/jiaoyi/ExchangeEvent.h"
#include "view/scene/voyage/jiaoyi/GoodsLook.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

namespace {

constexpr uint32_t kCount = 37009, kCost = 37020, kNotHere = 37071, kBargainOnly = 37073;
constexpr int kGuide = 2033, kSellPoint = 203306;
// The tutorial's arrow points up at the sell button's foot, its bubble below it in the hold: beside the button, the
// bubble hid the goods' name and what was paid for them.
constexpr Point kSellArrow{30, 34};
constexpr uint32_t kNameColor = 0x530E06, kCountColor = 0x00538D, kNoteColor = 0xE60000;
constexpr Point kIconAt{14, 14};
constexpr Point kNameAt{104, 10};
constexpr double kNameWidth = 95;
constexpr Point kCountAt{104, 72};  // above the row frame's lower border
constexpr Point kCostAt{214, 14};
constexpr Point kSellAt{340, 14};
constexpr double kBeforeButton = 6;
constexpr Point kHandleAt{340, 58};
constexpr double kNoteGap = 10;
constexpr double kNoteY = 48;

}  // namespace

ItemScroll2::ItemScroll2() : RSprite(true) {
  addChild(make<Bitmap>(VoyageJiaoyiUI::getInstance().itemBMD2()));
  content_ = add<RSprite>(true);
  const auto& sheet = VoyageJiaoyiUI::getInstance().bigImages();
  sell_ = addAt<PBmpButton>(kSellAt, sheet, "btn_sell", [this] {
    GuideManager::getInstance().done({kSellPoint});
    emit(ExchangeEvent::SELL_GOODS);
  });
  handle_ = addAt<PBmpButton>(kHandleAt, sheet, "btn_handle", [this] { emit(ExchangeEvent::HANDLE_GOODS); });
  note_ = addLabel({}, "", {.color = kNoteColor, .size = 18});
  // The guide points at the last hold row built.
  GuideManager::getInstance().registerTargets(*this, {{sell_, kGuide, kSellPoint, kSellArrow, GuideDirection::Up}});
}

void ItemScroll2::setData(Ref<MyGoodData> record) {
  data_ = std::move(record);
  content_->disposeChildren();
  const int canSell = data_ ? data_->can_sell : -1;
  sell_->setEnabled(canSell == MyGoodData::kSellable);
  handle_->setVisible(canSell == MyGoodData::kBargainOnly);
  // A grey sell button says why: the port does not buy the goods, or takes them only at a bargain.
  note_->setText(Lan::t(canSell == MyGoodData::kBargainOnly ? kBargainOnly : kNotHere));
  note_->setPosition({kSellAt.x - kNoteGap - note_->width(), kNoteY});
  note_->setVisible(canSell == MyGoodData::kNotSellable || canSell == MyGoodData::kBargainOnly);
  if (!data_) return;
  const MyGoodData& goods = *data_;
  GoodsLook::addIcon(*content_, VoyageJiaoyiUI::getInstance().bigImages(), kIconAt, goods.goods_id,
                     goods.special_type > 0);
  content_->addLabel(kNameAt, escapeHtml(goods.name),
                     {.color = kNameColor, .size = 20, .width = kNameWidth, .wrap = true});
  content_->addLabel(kCountAt, concat(Lan::t(kCount), goods.num), {.color = kCountColor, .size = 18});
  content_->addAt<ComItemModian>(kCostAt, Lan::t(kCost), concat(goods.my_price), 0,
                                 kSellAt.x - kCostAt.x - kBeforeButton);
}
