/*
 * Puts the wheel, the win log and the ticket count together and keeps them in step. bindData
 * brings the price, the count and the log entries; after that, events from the wheel report its
 * status and new wins. Every change of the count goes through updateTicketsNum, which also moves
 * the plus button and tells the wheel. The flag spinsOn_, set by the status event, decides whether
 * the 10 and 100 buttons start a spin.
 */
#include "view/ui/luckyWheel/TabWheel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/luckyWheel/LuckyBuyTicketShow.h"
#include "view/ui/luckyWheel/LuckyEvent.h"
#include "view/ui/luckyWheel/LuckyWheelUI.h"
#include "view/ui/luckyWheel/PanelInfo.h"
#include "view/ui/luckyWheel/PanelSellAlert.h"
#include "view/ui/luckyWheel/PanelWheel.h"

namespace {

constexpr Point kWheelAt{50, 118};
constexpr double kWheelScale = 0.88;  // The wheel and its bulbs fit above the spin buttons.
constexpr Point kLogAt{500, 156};     // Its paper ends inside the window's painted frame.
constexpr Point kTicketAt{60, 76};
constexpr double kPlusGap = 10;
constexpr Point kBagAt{430, 70};
constexpr Point kGlowOffset{18, 0};
constexpr Point kKapaiAt{340, 82};
constexpr Point kTenAt{70, 540}, kHundredAt{300, 540};
constexpr Point kSellAt{650, 536};
constexpr Size kBuyDialog{550, 480};
constexpr auto kBagGlowDelay = 3000ms;
constexpr auto kBlinkLeg = 0.25s;
constexpr int kBlinkLegs = 6;

}  // namespace

TabWheel::TabWheel() : RSprite(true) {
  if (LuckyWheelUI::getInstance().bigImages()) initUI();
}

void TabWheel::initUI() {
  const auto& sheet = LuckyWheelUI::getInstance().bigImages();
  _panelWheel = add<PanelWheel>(kWheelAt.x, kWheelAt.y, [this] { armBagGlow(); });
  _panelWheel->setScale(kWheelScale);
  _rtInfo = add<PanelInfo>(kLogAt.x, kLogAt.y);
  _img_ticket = addPicture(kTicketAt, sheet, "wheel/jiangquan");
  _txt_tickets = addLabel({kTicketAt.x + _img_ticket->width() + 6, kTicketAt.y + 8}, "0",
                          {.color = 0xE60000, .size = 28, .bold = true});
  // Made without a place: updateTicketsNum sets it beside the count.
  _btn_buyTicket = addAt<PSwfLoaderButton>({}, CommonButtons::add(), [this] { openBuy(); });
  _btn_pack = addAt<PBmpButton>(kBagAt, sheet, "wheel/btn_lucky",
                                [] { LuckyWheelUI::getInstance().onTabChange(LuckyWheelUI::kTabPacket); });
  _circleEffect = addAt<CMovieBigImagesTexiao>(kBagAt + kGlowOffset, "libao");
  // The glow lies over the bag button, so it must let clicks through to it.
  _circleEffect->setMouseEnabled(false);
  _img_kapai = addPicture(kKapaiAt, sheet, "shop/kapai");
  _img_kapai->setVisible(false);
  // Both spin buttons stay enabled to look at; spinsOn_ is tested at the press, so a status of 0
  // makes them do nothing.
  _btn_10 = addAt<PBmpButton>(kTenAt, sheet, "wheel/btn_ten", [this] {
    if (spinsOn_) _panelWheel->startLucky(10);
  });
  _btn_100 = addAt<PBmpButton>(kHundredAt, sheet, "wheel/btn_bai", [this] {
    if (spinsOn_) _panelWheel->startLucky(100);
  });
  _btn_sell = addAt<PBmpButton>(kSellAt, sheet, "wheel/btn_sell", [this] { openSale(); });
  // Adding 0 keeps the count but places the plus button. The call needs the text, that button and
  // the wheel, so it comes after all three.
  updateTicketsNum(0);
  on(LuckyEvent::WHEEL_STATUS, [this](LuckyEvent& event) { onStatus(event.info["status"].toInt()); });
  on(LuckyEvent::UPDATE_WHEEL_INFO, [this](LuckyEvent& event) {
    if (!event.info["infoList"].empty()) _rtInfo->appendNewMyInfo(event.info["infoList"]);
  });
}

void TabWheel::bindData(const Value& content) {
  // Null when nothing was built, and again after dispose().
  if (!_panelWheel) return;
  // Stored first, because updateTicketsNum below hands the price on to the wheel.
  _ticketPrice = content["tickets_price"].toInt();
  const int count = content["tickets"].toInt();
  // The prizes are laid on the wheel at the first binding only; later ones refresh the count, the
  // log and the glow. dispose() clears the flag.
  if (!_isInitAward) {
    _panelWheel->updateAwardsData(content["drop_list"]);
    _panelWheel->udpateLuckyTicketData(_ticketPrice, count);
  }
  updateTicketsNum(count);
  // The log takes one entry per drop, so an event with three drops becomes three entries with the
  // same type and number.
  Value entries = Value::list();
  for (const Value& event : content["com_events"]) {
    for (const Value& drop : event["drop"]["drop"])
      entries.push(Value::object({{"type", event["type"]},
                                  {"num", event["num"]},
                                  {"level", event["level"]},
                                  {"zm_name", event["zm_name"]},
                                  {"drop", Value::list({drop})}}));
  }
  // These events hold their drops one level higher than com_events and are passed on without a
  // level or a name.
  for (const Value& event : content["events"]) {
    for (const Value& drop : event["drop"])
      entries.push(Value::object({{"type", event["type"]}, {"num", event["num"]}, {"drop", Value::list({drop})}}));
  }
  _rtInfo->updateUIData(entries);
  _isInitAward = true;
  showBagGlow(content["is_bag"].toInt() > 0);
}

void TabWheel::updateTicketsNum(int num) {
  // With 25 held, -10 gives 15 while 40 gives 40. A gain cannot be passed as a difference: 5 would
  // set the count to 5.
  _num_currTicketsNum = num > 0 ? num : _num_currTicketsNum + num;
  _txt_tickets->setText(concat(_num_currTicketsNum));
  // The text is set first, as its new width decides where the button goes.
  _btn_buyTicket->setPosition(_txt_tickets->x() + _txt_tickets->width() + kPlusGap, kTicketAt.y + 4);
  _panelWheel->udpateLuckyTicketData(_ticketPrice, _num_currTicketsNum);
}

// Status 0 stops spins and any other allows them. Status 1 also blinks the card picture and leaves
// it hidden; 2 blinks the ticket picture and leaves it shown.
void TabWheel::onStatus(int status) {
  spinsOn_ = status != 0;
  _panelWheel->setStartEnabled(spinsOn_);
  if (status == 1) {
    _img_kapai->setAlpha(0);
    _img_kapai->setVisible(false);
    blink(_img_kapai, false);
  } else if (status == 2) {
    blink(_img_ticket, true);
  }
}

// Six legs of a quarter second: three blinks, ending shown or hidden.
void TabWheel::blink(const Ref<DisplayObject>& target, bool endShown, int leg) {
  // A new blink ends one still running on the same target. Later legs start from the completed one
  // before and have nothing to stop.
  if (leg == 0) Tween::kill(target);
  if (leg >= kBlinkLegs) return;
  // Ending hidden, the even legs show and leg 5 hides; ending shown, the order is reversed and leg
  // 5 shows.
  const bool showing = (leg % 2 == 0) != endShown;
  tween(target, kBlinkLeg, {.autoAlpha = showing ? 1.0 : 0.0},
        {.onComplete = [this, target, endShown, leg] { blink(target, endShown, leg + 1); }});
}

void TabWheel::showBagGlow(bool show) { _circleEffect->update(show); }

void TabWheel::armBagGlow() {
  // The handle is kept so that dispose() can cancel a glow still waiting.
  _delayCall = after(kBagGlowDelay, [this] { showBagGlow(true); });
}

void TabWheel::openBuy() {
  const auto& sheet = LuckyWheelUI::getInstance().bigImages();
  const auto dialog = PAlertPanel::showPanel(make<LuckyBuyTicketShow>(_ticketPrice), kBuyDialog.width,
                                             kBuyDialog.height, {.close = true});
  if (dialog && sheet) dialog->setTitle(sheet->getBitmap("buy/title"));
}

void TabWheel::openSale() {
  // The dialog opens only when the sale's content has arrived, as it is built from that reply.
  PHPServer::getInstance().sendData(ROULETTESERVICE_SHOP, {playerId()},
                                    {.success = guard([](const Value& content) { PanelSellAlert::open(content); })});
}

void TabWheel::dispose() {
  // Cancelled before the children go, since the delayed call uses the glow. The null wheel then
  // makes a late bindData return early.
  _delayCall.cancel();
  RSprite::dispose();
  _isInitAward = false;
  _panelWheel = nullptr;
  _rtInfo = nullptr;
}
