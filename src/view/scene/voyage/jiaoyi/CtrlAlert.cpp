/*
 * Lists the goods whose price can be changed and carries one change at a time from button to
 * redraw. A row's event reaches change, which picks the payment and asks for confirmation; send
 * then makes the request and changed applies the answer to the row and the counters. target_ links
 * these steps, since each runs later than the one before. A successful change is remembered until
 * dispose, which then requests the market.
 */
#include "view/scene/voyage/jiaoyi/CtrlAlert.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/voyage/ShippingGoodsTb.h"
#include "platform/display/Sprite.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/list/RowEntrance.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/com/ComCtrlTickets.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"
#include "view/scene/voyage/dataModel/VoyageGoods.h"
#include "view/scene/voyage/jiaoyi/ExchangeEvent.h"
#include "view/scene/voyage/jiaoyi/ItemCtrl.h"
#include "view/scene/voyage/jiaoyi/ShopData.h"
#include "view/scene/voyage/jiaoyi/TradeRules.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

namespace {

constexpr uint32_t kRaiseForGold = 37014, kRaiseByCard = 37015, kLowerForGold = 37016, kLowerByCard = 37017;
constexpr uint32_t kChanged = 37018;
constexpr int kWidth = 905, kHeight = 595;
constexpr Point kCardsAt{44, 40};
constexpr Point kGoldAt{200, 44};
constexpr Point kTipsAt{500, 46};
constexpr Size kFrame{850, 395};
constexpr Point kFrameAt{28, 90};
constexpr Rect kRows{38, 108, 830, 360};
constexpr double kRowPitch = 125;
constexpr int kSlidingRows = 3;
constexpr double kSlideFrom = 450;

}  // namespace

CtrlAlert::CtrlAlert(Ref<ShopData> shop) : RSprite(true), shop_(std::move(shop)) {
  const auto& sheet = VoyageJiaoyiUI::getInstance().bigImages();
  addAt<ComCtrlTickets>(kCardsAt);
  addAt<RUserAssetsTF>(kGoldAt, "type_gold2", 0x530E06);
  addPicture(kTipsAt, sheet, "ctrl/tips");
  addAt<PGrid9Panel>(kFrameAt, kFrame.width, kFrame.height, "img_guid9_4");
  const auto holder = make<Sprite>();
  // With no shop the list stays empty and the dialog opens without rows.
  if (shop_) listed_ = TradeRules::controllable(shop_->city_goods);
  for (int i = 0; i < std::ssize(listed_); ++i) {
    const auto row = holder->addAt<ItemCtrl>({0, i * kRowPitch});
    row->setData(listed_[i]);
    // Three rows of 125 pixels already cover the 360 pixels of the viewport, so the rows below it
    // are placed without sliding.
    if (i < kSlidingRows) slideRowIn(*row, i, kSlideFrom);
    rows_.push_back(row);
  }
  add<RVScrollBar>(kRows.x, kRows.y, kRows.width, kRows.height, holder, true);

  // The event bubbles up from a row, and its target tells which one. A target of another type
  // casts to null, which change ignores.
  on(ExchangeEvent::UP_PRICE, [this](Event& event) { change(dynamic_cast<ItemCtrl*>(event.target), kRaise); });
  on(ExchangeEvent::DOWN_PRICE, [this](Event& event) { change(dynamic_cast<ItemCtrl*>(event.target), kLower); });

  const auto dialog = PAlertPanel::showMyPanel(kQueue, this, kWidth, kHeight, {.close = true});
  dialog->setTitle(sheet->getBitmap("ctrl/title"));
  VoyageJiaoyiUI::getInstance().restBelowTitle(dialog);
  dialog_ = dialog;
}

void CtrlAlert::change(ItemCtrl* row, int direction) {
  if (!row || !row->data()) return;
  // Kept for send, which runs after the player confirms, and for changed, which runs after the
  // answer.
  target_ = Ref<ItemCtrl>(row);
  const bool raise = direction == kRaise;
  // The payment is chosen here and passed along as byCard, so the answer charges what the player
  // agreed to even if the card count has changed since.
  if (VoyageDataManager::getInstance().ctrlTickets < 1) {
    RAlert::showGold(Lan::t(raise ? kRaiseForGold : kLowerForGold), shop_->card_cost_gold,
                     guard([this, direction] { send(direction, false); }), kGoldKey);
  } else {
    RAlert::confirm(Lan::t(raise ? kRaiseByCard : kLowerByCard), guard([this, direction] { send(direction, true); }));
  }
}

void CtrlAlert::send(int direction, bool byCard) {
  // Checked again, because the confirmation comes later and dispose clears target_.
  if (!target_ || !target_->data()) return;
  const CityGoodData& goods = *target_->data();
  RCircleLoading::send(
      START_GAMBLE, {playerId(), goods.goods_id, goods.price, direction},
      {.success = guard([this, byCard](const Value& content) { changed(content["result"], byCard); })});
}

void CtrlAlert::changed(const Value& result, bool byCard) {
  // Read by dispose, so closing without a successful change sends no request.
  succeeded_ = true;
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(kChanged));
  if (target_ && target_->data()) {
    // This is the row's own record, held by a second reference while setData replaces the row's
    // one.
    const Ref<CityGoodData> goods = target_->data();
    goods->show_price = result["show_price"].toInt();
    goods->price = result["price"].toInt();
    // The grade follows from the new shown price, so that price is stored first. If the goods have
    // no row for this city, the old grade stays.
    if (const auto row = VoyageGoods::rowHere(goods->goods_id)) {
      goods->price_status = TradeRules::statusAfterChange(*row, goods->show_price);
    }
    // Comes after the grade is set, because the row enables its two buttons by it.
    target_->setData(goods);
  }
  // The counters are adjusted locally by the price of one change: one card, or the shop's gold
  // cost.
  if (byCard) {
    VoyageDataManager::getInstance().updateSingleAdd(VoyageDataManager::TYPE_CTRL_TICKETS, -1);
  } else {
    UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD, -shop_->card_cost_gold);
  }
}

void CtrlAlert::dispose() {
  // The dialog ends by its close button or by the market's clearing alike; a change made in it asks for the market.
  if (succeeded_) VoyageJiaoyiUI::getInstance().sendMainPhpRequest();
  // Cleared so that a second dispose does not request the market again.
  succeeded_ = false;
  RSprite::dispose();
  rows_.clear();
  listed_.clear();
  target_.reset();
  shop_.reset();
}
