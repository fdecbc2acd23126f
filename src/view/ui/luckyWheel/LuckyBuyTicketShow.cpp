/*
 * Lets the player pick a number of tickets and buy them with gold. The constructor takes the
 * balance and lays out the rows; the held arrows call step, which recomputes the totals and
 * redraws them. buy sends the count, and its answer carries the new balance to the user data, this
 * window and the wheel tab, then clears the alerts. The pictures come from the wheel panel's
 * sheet, so that panel has to have loaded it.
 */
#include "view/ui/luckyWheel/LuckyBuyTicketShow.h"

#include <cstdlib>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/luckyWheel/HoldRepeat.h"
#include "view/ui/luckyWheel/LuckyWheelUI.h"
#include "view/ui/luckyWheel/TabWheel.h"
#include "view/ui/luckyWheel/WheelRules.h"

namespace {

constexpr uint32_t kTitleText = 33007, kBoughtText = 33006;
constexpr uint32_t kRed = 0xB90000;
constexpr Point kIconAt{60, 80};
constexpr Point kBackgroundAt{40, 140};
constexpr double kStepperY = 170;
constexpr double kLeftArrowX = 150, kCountX = 215, kCountWidth = 110, kRightArrowX = 395;
constexpr double kRowsX = 120, kRowsY = 250, kRowPitch = 50, kGoldIconX = 240, kDigitsX = 285;
constexpr Point kBuyAt{205, 405};
constexpr char kGoldIcon[] = "assets/images/img/icon_gold_small";

}  // namespace

LuckyBuyTicketShow::LuckyBuyTicketShow(int price) : RSprite(true), _price(price) {
  const auto& sheet = LuckyWheelUI::getInstance().bigImages();
  // Without the sheet the window stays empty, and its digit fields are never created.
  if (!sheet) return;
  _num_nowGold = UserDataManager::getInstance().gold;
  _num_maxBuy = luckyWheel::affordableTickets(_num_nowGold, _price);
  // The window opens on one ticket: 500 gold at a price of 100 shows 400 left, while 30 gold gives
  // -70, shown as 70.
  _num_leaveGold = _num_nowGold - _price;

  const auto icon = addPicture(kIconAt, sheet, "wheel/jiangquan");
  addLabel({kIconAt.x + icon->width() + 10, kIconAt.y + 10}, Lan::t(kTitleText),
           {.color = kRed, .size = 28, .bold = true});
  addPicture(kBackgroundAt, sheet, "buy/bg_buy");
  const auto left = addAt<PSwfLoaderButton>({kLeftArrowX, kStepperY}, CommonButtons::leftArrow());
  _txt_num = addLabel({kCountX, kStepperY + 8}, "1", {.color = kRed, .size = 28, .width = kCountWidth});
  const auto right = addAt<PSwfLoaderButton>({kRightArrowX, kStepperY}, CommonButtons::leftArrow());
  // Both arrows use the same picture; the negative scale mirrors this one about its own x.
  right->setScaleX(-1);
  luckyWheel::holdToRepeat(*this, left, [this](int tick) { step(tick, false); });
  luckyWheel::holdToRepeat(*this, right, [this](int tick) { step(tick, true); });

  int row = 0;
  for (const char* caption : {"buy/own", "buy/cost", "buy/leave"}) {
    // The three rows lie at 250, 300 and 350, and the digits below repeat these heights plus 4, so
    // the order of the captions must match that of the digit fields.
    const double y = kRowsY + kRowPitch * row++;
    addPicture({kRowsX, y}, sheet, caption);
    addImage({kGoldIconX, y}, kGoldIcon);
  }
  _img_ownNum = addAt<CBmpNumEasy>({kDigitsX, kRowsY + 4}, _num_nowGold, 2);
  _img_costNum = addAt<CBmpNumEasy>({kDigitsX, kRowsY + kRowPitch + 4}, _price, 0);
  _img_leaveNum = addAt<CBmpNumEasy>({kDigitsX, kRowsY + 2 * kRowPitch + 4}, std::abs(_num_leaveGold), 2);
  addAt<PSwfLoaderButton>(kBuyAt, luckyWheel::buttonPaths("btn_buy_"), [this] { buy(); });
}

// Both totals are worked out from the count rather than adjusted tick by tick, so they cannot
// drift: with 500 gold, a price of 100 and a count of 3, the cost is 300 and 200 is left.
void LuckyBuyTicketShow::step(int tick, bool up) {
  _num_buy = luckyWheel::stepTickets(_num_buy, tick, up, _num_maxBuy);
  _num_leaveGold = _num_nowGold - _num_buy * _price;
  showRows();
}

// Digits show magnitudes: a balance below one ticket's price shows what it lacks.
void LuckyBuyTicketShow::showRows() {
  _txt_num->setText(concat(_num_buy));
  _img_costNum->update(_num_buy * _price);
  _img_leaveNum->update(std::abs(_num_leaveGold));
}

void LuckyBuyTicketShow::buy() {
  const int price = _price;
  // The answer may come after this window has gone. The outer callback uses no member itself, so
  // the player's gold and the wheel tab are updated in any case; only redraw needs the window, and
  // it is wrapped in guard. It sets the count back to 1 and takes the new limit from the new
  // balance.
  PHPServer::getInstance().sendData(ROULETTESERVICE_BUYCJJ, {playerId(), _num_buy},
                                    {.success = [redraw = guard([this, price](int balance) {
                                                   _num_nowGold = balance;
                                                   _img_ownNum->update(balance);
                                                   _num_buy = 1;
                                                   _num_maxBuy = luckyWheel::affordableTickets(balance, price);
                                                   _txt_num->setText("1");
                                                   _img_costNum->update(price);
                                                   if (balance - price >= 0) _num_leaveGold = balance - price;
                                                   _img_leaveNum->update(std::abs(_num_leaveGold));
                                                 })](const Value& content) {
                                      RAlert::floatMsg(Lan::t(kBoughtText));
                                      const int balance = content["gold_balance"].toInt();
                                      UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, balance);
                                      redraw(balance);
                                      // The cast gives null when another tab or none is open, and
                                      // the ticket count is then not passed on.
                                      if (auto* tab = dynamic_cast<TabWheel*>(LuckyWheelUI::getInstance().currTab()))
                                        tab->updateTicketsNum(content["cjj_num"].toInt());
                                      PAlertObject::manager().clearAll();
                                    }});
}
