/*
 * Shows the two escort offers side by side and sends the chosen one to the server. show() keeps
 * the station answer and opens the sheet, whose callback runs build(). A tap on a ship goes
 * through choose() to a confirm alert and from there to buy(). pending_ carries the chosen grade
 * row from choose() to buy(), so choose() has to run first. A successful purchase and the dialog's
 * own close both end in closePath(), which does its work once.
 */
#include "view/scene/voyage/convoy/ConvoyBuyPanel.h"
#include "platform/data/Strings.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/DialogSheet.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/voyage/buyship";
constexpr int kWidth = 900, kHeight = 600;
constexpr int kTokenCount = 3044, kAskDay = 37069, kAskWeek = 37070, kGoldQuestion = 37064, kGoldDay = 37068,
              kGoldWeek = 37065;
// These double as positions in "protect_gold", which is read at type - 1: the day is row 0 and the
// week row 1.
constexpr int kDay = 1, kWeek = 2;
constexpr Point kHeadingAt{250, 70};
constexpr Point kDayAt{90, 130};
constexpr Point kWeekAt{480, 130};
// The offset in the button's own unscaled units; build() scales the y part before using it.
constexpr Point kPriceFromButton{20, 330};
constexpr double kButtonScale = 1.1;
constexpr int kNotEnoughGold = 4;

// The price box under a grade: gold in red, or one convoy token and the count held.
class BuyTxtPanel : public RSprite {
 public:
  enum Style { kGold = 1, kToken = 2 };
  static constexpr Point kLabelAt{20, 14};
  static constexpr Point kGoldAt{130, 16};
  static constexpr Point kPriceAt{172, 16};
  static constexpr Point kTokenAt{110, 8};
  static constexpr double kTokenScale = 0.8;
  static constexpr Point kOneAt{154, 14};
  static constexpr int kOneDigits = 8;
  static constexpr Point kHeldAt{182, 16};
  static constexpr double kHeldWidth = 110;  // To the strip's end, which the count held keeps within.
  // Equal to kDay, because build() passes the button's type as the icon color: the day shows the
  // blue token and the week the purple one.
  static constexpr int kBlue = 1;

  // iconColor matters for the token style alone; the gold style returns before reading it.
  BuyTxtPanel(const Ref<CBigImages>& sheet, int style, const std::string& text, int iconColor) {
    addChild(sheet->getNewBitmap("type_shipbuybg"));
    addChild(sheet->getNewBitmap("type_rpc", kLabelAt.x, kLabelAt.y));
    if (style == kGold) {
      addImage(kGoldAt, UserDataManager::getSingleIcon(UserDataManager::TYPE_GOLD));
      // The price is plain text from the station answer, so it is escaped before it goes into a
      // label that reads html. The token text below comes from the language table and goes in as
      // it is.
      addLabel(kPriceAt, escapeHtml(text), {.color = 0xB90000, .size = 24, .bold = true});
      return;
    }
    const auto token =
        iconColor == kBlue ? UserDataManager::TYPE_CONVOYTOKEN_BLUE : UserDataManager::TYPE_CONVOYTOKEN_PURPLE;
    addImage(kTokenAt, UserDataManager::getSingleIcon(token))->setScale(kTokenScale);
    addAt<CBmpNumEasy>(kOneAt, 1, kOneDigits);
    addLabel(kHeldAt, text, {.color = 0x530E06, .size = 24, .width = kHeldWidth});
  }
};

}  // namespace

// A grade: the ship picture over its background, in the normal or the chosen look.
class ConvoyBuyPanel::ShipButton : public RSprite {
 public:
  // The pictures that change with the choice are created empty here and filled by setSelected(),
  // so all three must exist before that call. The order of adding is the order of drawing, which
  // puts the ship over its background.
  ShipButton(const Ref<CBigImages>& sheet, int type, Action onTap) : RSprite(true), type(type), sheet_(sheet) {
    background_ = add<PSwfBitmap>();
    guide_ = addChild(make<Bitmap>());
    heading_ = addChild(make<Bitmap>());
    addChild(sheet_->getNewBitmap("ship", 40, 70));
    // The scale covers this button's children. The price boxes are children of the panel instead,
    // so build() has to allow for it by hand.
    setScale(kButtonScale);
    setSelected(false);
    on(Mouse::kClick, [onTap = std::move(onTap)] { onTap(); });
  }

  // Swaps all three pictures for the normal or the chosen look. It changes this button alone;
  // choose() calls it on both so that one at most looks chosen.
  void setSelected(bool selected) {
    background_->update(
        UserDataManager::getSingleIcon(selected ? UserDataManager::TYPE_SHIPBG_2 : UserDataManager::TYPE_SHIPBG_1));
    guide_->setBitmapData(sheet_->getBitmapData(selected ? "giude2" : "giude1"));
    guide_->setPosition(20, 230);
    const char* top =
        type == kDay ? (selected ? "oneDayTop2" : "oneDayTop1") : (selected ? "oneWeekTop2" : "oneWeekTop1");
    heading_->setBitmapData(sheet_->getBitmapData(top));
    heading_->setPosition(40, 10);
  }

  const int type;
  // Set by build() from the grade's token count and read by choose(), so the question asked
  // matches the price box on show, whichever grade it is for.
  bool convoy_token_purple = false;

 private:
  Ref<CBigImages> sheet_;
  Ref<PSwfBitmap> background_;
  Ref<Bitmap> guide_;
  Ref<Bitmap> heading_;
};

ConvoyBuyPanel::ConvoyBuyPanel() : RSprite(true) {}

// Gold that equals the price is enough: with a price of 50, 50 passes and 49 does not.
bool ConvoyBuyPanel::canPayGold(const Value& grade, double gold) { return gold >= grade[1].toInt(); }

// The answer is stored before the sheet is opened because build() reads it for the prices.
void ConvoyBuyPanel::show(const Value& station) {
  station_ = station;
  sheet_ = DialogSheet::open(*this, kSheet, [this] { build(); });
}

// Runs when the sheet is ready: adds the heading, both buttons and their price boxes, and then
// hands the finished panel to a dialog.
void ConvoyBuyPanel::build() {
  addChild(sheet_->getNewBitmap("buyShipTxt", kHeadingAt.x, kHeadingAt.y));
  day_ = addAt<ShipButton>(kDayAt, sheet_, kDay, [this] { choose(kDay); });
  week_ = addAt<ShipButton>(kWeekAt, sheet_, kWeek, [this] { choose(kWeek); });
  for (const auto& button : {day_, week_}) {
    const Value& grade = station_["protect_gold"][button->type - 1];
    button->convoy_token_purple = paysByToken(grade);
    // The x offset is used as it is and the y offset is scaled with the button. For the day that
    // gives x = 90 + 20 = 110 and y = 130 + 330 * 1.1 = 493; the week's box lies at 500, 493.
    const Point at{button->x() + kPriceFromButton.x, button->y() + kPriceFromButton.y * kButtonScale};
    if (button->convoy_token_purple) {
      addAt<BuyTxtPanel>(at, sheet_, BuyTxtPanel::kToken, Lan::t(kTokenCount, grade[2].toInt()), button->type);
    } else {
      addAt<BuyTxtPanel>(at, sheet_, BuyTxtPanel::kGold, grade[1].toString(), button->type);
    }
  }
  // Created unopened so that the title is in place before autoShow(). The close handler leads to
  // closePath(), the same end that a purchase takes.
  const auto dialog = PAlertPanel::showMyPanel(
      kType, this, kWidth, kHeight, {.close = true, .onClose = guard([this] { closePath(); }), .open = false});
  dialog->setTitle(sheet_->getBitmap("buyShipTittle"));
  dialog->autoShow();
  // Held weakly, so closePath() has to check that the dialog still exists.
  dialog_ = dialog;
}

// Marks the tapped grade and asks for confirmation. Nothing is sent until the player agrees, and a
// refusal leaves the mark and pending_ as they are.
void ConvoyBuyPanel::choose(int type) {
  day_->setSelected(type == kDay);
  week_->setSelected(type == kWeek);
  const ShipButton& button = type == kDay ? *day_ : *week_;
  // Set before either alert opens, since their handlers pass on just the way of paying and buy()
  // takes the grade from here.
  pending_ = station_["protect_gold"][type - 1];
  if (button.convoy_token_purple) {
    RAlert::show(Lan::t(type == kDay ? kAskDay : kAskWeek), {.onOk = guard([this] { buy(true); }), .cancel = true});
    return;
  }
  RAlert::showGold(Lan::t(kGoldQuestion), pending_[1].toInt(), guard([this] { buy(false); }), kGoldKey,
                   {.frontLine = Lan::t(type == kDay ? kGoldDay : kGoldWeek, ""), .frontLineBelow = true});
}

// The gold check applies to the gold path alone; with a token the request goes straight out. The
// request carries the player and the grade's id, not the way of paying, and the answer's
// "cost_type" tells what was charged.
void ConvoyBuyPanel::buy(bool byToken) {
  if (!byToken && !canPayGold(pending_, UserDataManager::getInstance().gold)) {
    PHPServer::getInstance().showMsg(kNotEnoughGold);
    return;
  }
  // The handler captures a guarded close rather than the panel itself, so the gold balance is
  // still updated if the panel has gone by the time the answer comes. The two error handlers do
  // nothing, which leaves the panel open for another try.
  PHPServer::getInstance().sendData(BUY_PROTECT, {playerId(), pending_[0]},
                                    {.success =
                                         [close = guard([this] { closePath(); })](const Value& content) {
                                           const Value& result = content["result"];
                                           // The balance is taken over for cost type 2 alone; for
                                           // other types the stored gold stays as it was.
                                           if (result["cost_type"].toInt() == 2) {
                                             UserDataManager::getInstance().updateSingle(
                                                 UserDataManager::TYPE_GOLD, result["gold_balance"].toNumber());
                                           }
                                           close();
                                         },
                                     .error = [](const std::string&) {},
                                     .noticeError = [] {}});
}

// Can be entered again through the dialog's close handler while dialog->close() runs, so the flag
// is set before that call and the second entry returns at once.
void ConvoyBuyPanel::closePath() {
  if (closed_) return;
  closed_ = true;
  if (const auto dialog = dialog_.lock()) dialog->close();
  dialog_.reset();
  // Moved into a local first: the callback runs once at most, and it stays alive even if it makes
  // the owner drop this panel.
  if (const Action onClose = std::move(onClose_)) onClose();
}

// Clearing onClose_ means that a panel disposed without closePath() does not report a close.
void ConvoyBuyPanel::dispose() {
  RSprite::dispose();
  station_ = Value();
  pending_ = Value();
  sheet_ = nullptr;
  day_ = nullptr;
  week_ = nullptr;
  onClose_ = nullptr;
}
