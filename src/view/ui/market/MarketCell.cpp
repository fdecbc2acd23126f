/*
 * Draws one market offer as a card and carries a tap on its button through to the purchase. render
 * builds the card with its price rows, button and sold-out stamp, and isBuy switches between those
 * last two. tapBuy chooses the dialog by shop type: a quantity dialog for normal goods, a gold
 * question for limited ones, and for the trader a plain question with its own check of gold and
 * tokens. Each of the three ends in the market's buy.
 */
#include "view/ui/market/MarketCell.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"
#include "sdk/topUp/BuyGold.h"
#include "ui/alert/RAlert.h"
#include "ui/base/RFilter.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/icon/ItemDropDataBox.h"
#include "view/ui/market/Buy.h"
#include "view/ui/market/MarketUI.h"

namespace {

constexpr int kLimitedText = 500035;
constexpr int kTraderText = 500036;
constexpr int kNoGoldText = 1004;
constexpr int kNoTokensText = 500034;
constexpr char kLimitedKey[] = "buy2";
constexpr char kTraderKey[] = "buy3";
constexpr double kRowPitch = 40;
constexpr double kDigitScale = 0.85;
constexpr int kIconKind = 5;
constexpr double kButtonFromBottom = 44;
constexpr double kSoldOutFromBottom = 12;
constexpr Padding kCardBorders{40};

// Pairs an icon with a pointer to the offer's field, so that one loop can read the three prices.
// The order of the table is the order on the card, from the top down.
struct PriceRow {
  const char* icon;
  int MarketShopItem::* value;
};
constexpr PriceRow kPriceRows[] = {{"assets/images/img/icon_gold_small.png", &MarketShopItem::price},
                                   {"assets/images/img/coin_charge.png", &MarketShopItem::need_charge_token},
                                   {"assets/images/img/coin_cost.png", &MarketShopItem::need_cost_token}};

// The question that leads to the top-up, which also closes the market.
void offerTopUp(int text) {
  const auto dialog = RAlert::forceShow(Lan::t(text), {.onOk = [] { BuyGold::open(); }, .cancel = true});
  // No dialog may have come back, and then there are no buttons to dress.
  if (!dialog) return;
  dialog->setBtnCancelURL(StatePaths::numbered("assets/images/button/no"));
  dialog->setBtnOKURL(StatePaths::numbered("assets/images/button/goGold"));
}

}  // namespace

void MarketCell::render() {
  disposeChildren();
  if (isNull()) return;
  const MarketShopItem& offer = data();
  // Null when the table has no such matter; the uses of item_ below and in tapBuy test for that.
  item_ = getTb<MatterTb>(offer.sys_matter_id);
  MarketUI& market = MarketUI::getInstance();

  // The card takes input, or the icon on it could not open its tip.
  card_ = add<RSprite>(true);
  // The card's pixels come from the market's sheet, so a cell can render only once the market has
  // opened it.
  card_->addChild(make<Bitmap>(RTools::getGrid9BitmapData(market.getD(layout_.card), toInt(layout_.cardSize.width),
                                                          toInt(layout_.cardSize.height), kCardBorders)));
  // Added empty and filled when the matter is known, so an offer with an unknown id still gets a
  // card with its prices and button.
  const auto icon = card_->addAt<ItemDropDataBox>(layout_.icon, std::nullopt, 0, 0, kIconKind);
  if (item_) {
    // Clear of the card's frame, inside which a long name is set smaller.
    constexpr double kMargin = 24;
    card_->addLabel({kMargin, layout_.nameTop}, item_->name(),
                    {.color = RTools::getTFColor(item_->colors),
                     .size = 22,
                     .width = layout_.cardSize.width - 2 * kMargin,
                     .align = TextAlign::Center});
    icon->updateData(DropRecord(DropRecord::kMatter, offer.sys_matter_id, offer.matter_num));
  }
  if (offer.matter_num >= 2) icon->showOwnNum(offer.matter_num);

  double rowY = 0;
  for (const PriceRow& row : kPriceRows) {
    const int value = offer.*row.value;
    // A price that is not asked takes no room. An offer for 0 gold, 30 charge tokens and 5 cost
    // tokens has its two rows at offsets 0 and 40.
    if (value <= 0) continue;
    card_->addImage({layout_.priceIcon.x, layout_.priceIcon.y + rowY}, row.icon);
    card_->addAt<CBmpNumEasy>({layout_.priceNumber.x, layout_.priceNumber.y + rowY}, value, 0)->setScale(kDigitScale);
    rowY += kRowPitch;
  }

  buy_ =
      addAt<PSwfLoaderButton>({}, StatePaths::numbered("assets/images/button/btn_buy_", ".png"), [this] { tapBuy(); });
  buy_->moveClickNum = Tap::kTravel;
  // The 120 takes the place of the button's width in the centring. On a card of 200 by 300 the
  // button lands at x = 40 and y = 300 - 44 - 26 = 230.
  buy_->setPosition((layout_.cardSize.width - 120) / 2, layout_.cardSize.height - kButtonFromBottom - 26);
  soldOut_ = addChild(market.getB("noBuy"));
  // The stamp is measured instead, and its lower edge stays 12 above the card's: 100 by 40 on a
  // card of 200 by 300, it stands at 50, 248.
  soldOut_->setPosition((layout_.cardSize.width - soldOut_->width()) / 2,
                        layout_.cardSize.height - kSoldOutFromBottom - soldOut_->height());
  // An offer whose buy is 0 can still be bought; other values show the stamp.
  isBuy(offer.buy == 0);
}

void MarketCell::isBuy(bool flag) {
  // Before the first render there is no card, button or stamp to change. Nothing is lost by
  // returning, as render sets the state itself from the offer.
  if (!card_) return;
  // The grey filter goes on the card alone. The stamp is a child of the cell, not of the card, and
  // so keeps its colours.
  flag ? card_->clearFilters() : card_->setFilter(RFilter::COLOR_MATRIX_BW);
  buy_->setVisible(flag);
  soldOut_->setVisible(!flag);
}

void MarketCell::tapBuy() {
  // A copy, because the dialogs answer later, when this cell may show another row. For the same
  // reason their callbacks capture the offer or its id by value and reach the market through
  // getInstance, not through this cell.
  const MarketShopItem offer = data();
  const std::string name = item_ ? item_->name() : "";
  const std::string color = RTools::getTFColorHtml2(item_ ? item_->colors : 1);
  const std::string what = concat(name, "x", offer.matter_num);
  switch (offer.shopType) {
    case MarketShop::kNormal:
      // The count sent is the one chosen in the dialog; the limited shop and the trader send the
      // offer's matter_num instead.
      make<Buy>(DropRecord(DropRecord::kMatter, offer.sys_matter_id, offer.matter_num), offer.price,
                [id = offer.item_id](int count) { MarketUI::getInstance().buy(MarketShop::kNormal, id, count); });
      break;
    case MarketShop::kLimited:
      RAlert::showGold(
          Lan::t(kLimitedText, color, what), offer.price,
          [offer] { MarketUI::getInstance().buy(MarketShop::kLimited, offer.item_id, offer.matter_num); }, kLimitedKey);
      break;
    case MarketShop::kTrader:
      RAlert::show(Lan::t(kTraderText, color, what),
                   {.onOk =
                        [offer] {
                          // Gold and tokens are read when OK is pressed and not when the question
                          // opens, so a balance that changed in between counts.
                          const UserDataManager& player = UserDataManager::getInstance();
                          // Gold comes before tokens, so a player short of both is told of the
                          // gold. An offer without a gold price skips this test.
                          if (offer.price > 0 && player.gold < offer.price) return offerTopUp(kNoGoldText);
                          const auto& list = MarketUI::getInstance().marketProxy.marketList;
                          // With no market list there is no trader to compare with; the token test
                          // then counts as passed and the request goes out.
                          const MarketShop* trader = list ? &list->mystic_trader : nullptr;
                          // A token kind that the offer does not ask for is ignored. With 30
                          // charge and 0 cost tokens needed, a player holding 20 charge tokens is
                          // short, whatever the other count.
                          const bool shortOfTokens =
                              trader &&
                              ((offer.need_charge_token > 0 && trader->charge_tokens_num < offer.need_charge_token) ||
                               (offer.need_cost_token > 0 && trader->cost_tokens_num < offer.need_cost_token));
                          if (shortOfTokens) return offerTopUp(kNoTokensText);
                          MarketUI::getInstance().buy(MarketShop::kTrader, offer.item_id, offer.matter_num);
                        },
                    .cancel = true,
                    .key = kTraderKey});
      break;
    // A tap on an offer of another shop type does nothing.
    default: break;
  }
}
