/*
 * Offers three cards that draw on one balance of tokens. Each card asks how many tokens are left
 * after the choices on all cards, so raising one count lowers what the others can still take. A
 * changed count refreshes the totals through showTotals(). Confirming sends the three counts and
 * closes the dialog without waiting; settle() books the souls and the tokens when the call
 * succeeds.
 */
#include "view/scene/recruit/alert/XklExchangeAlert.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/recruit/XKLManger.h"
#include "platform/data/Numbers.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/items/ComLfRtSelect.h"
#include "view/scene/recruit/items/ComXkl.h"
#include "view/scene/recruit/items/HallStyle.h"

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 560;
constexpr Point kFirstCard{40, 116};
constexpr double kCardPitch = 278;
// The hint beside the tokens keeps to the panel, and a card's "Cost:" to the card, ending before its token: a longer
// language sets them smaller.
constexpr Point kHintAt{288, 70};
// 900 - 288 - 30 leaves 582 for the hint.
constexpr double kHintRoom = kWidth - kHintAt.x - 30;
constexpr Rect kCostBox{12, 258, 100, 0};

constexpr int kChosenText = 9048;
constexpr int kTotalText = 9049;
constexpr int kTooFewTokensText = 9060;
constexpr int kNothingChosenText = 9061;
constexpr int kHintText = 9067;
constexpr int kReceivedText = 20001;

struct Offer {
  int color;
  int itemId;
  int gainText;
};
// This order is also that of the cards, of the counts and of the request's arguments, and settle()
// pairs counts[i] with kOffers[i]. The totals and the request name three cards by index, so a
// change in number has to be made there too.
constexpr Offer kOffers[] = {
    {Soul::kPurple, 90043000, 9054}, {Soul::kOrange, 90044000, 9064}, {Soul::kRed, 90048000, 9065}};

void floatText(const std::string& html) { SFloatTextEff::getInstance().addNormalFloat(html); }

void settle(const std::vector<int>& counts, double price) {
  std::string message = Lan::t(kReceivedText);
  for (size_t i = 0; i < counts.size(); ++i) {
    // A colour with a count of zero is left out of the message.
    if (counts[i] > 0) message += Lan::t(kOffers[i].gainText, counts[i]);
    Soul::add(kOffers[i].color, counts[i]);
  }
  floatText(message);
  XKLManger::getInstance().updateAdd(-price);
}

}  // namespace

// The card of one colour. Its count never rises beyond what the tokens left pay for.
class ItemXklDh : public RSprite {
 public:
  // `tokensLeft` must already have this card's own cost taken off, as takeAll() adds to the
  // present count.
  ItemXklDh(int itemId, int price, Action onChange, std::function<double()> tokensLeft)
      : RSprite(true), price_(price), tokensLeft_(std::move(tokensLeft)) {
    add<Bitmap>(NowRecruitScene::getInstance().itemBMD);
    add<ItemMatterIDBox>(itemId, 80, 22, 4);
    addAt<PBmpButton>({82, 138}, hallSheet(), "exchange/btn_max", [this] { takeAll(); });
    stepper_ = addAt<ComLfRtSelect>({18, 188}, std::move(onChange), [this] { return checkOneMore(); });
    addLabel({kCostBox.x, kCostBox.y}, Lan::t(HallStyle::kCostText),
             {.color = ColorManager::TXT_COLOR_BLACK, .width = kCostBox.width, .align = TextAlign::Right});
    addPicture({116, 256}, hallSheet(), "main/xkl");
    addLabel({156, 258}, concat(price), HallStyle::kOnPaper);
  }

  int count() const { return stepper_->num_curr(); }
  double cost() const { return price_ * count(); }

 private:
  // Tells the player when it is too dear.
  bool checkOneMore() const {
    // Asks about one more soul, not about the present choice: at a price of 10, having 9 tokens
    // left fails.
    const bool affordable = tokensLeft_() >= price_;
    if (!affordable) floatText(Lan::t(kTooFewTokensText));
    return affordable;
  }

  void takeAll() {
    // What is left buys souls on top of those already chosen: with 2 chosen, 30 tokens left and a
    // price of 10, the count becomes 2 + 3 = 5. Without the present count in the sum, a second tap
    // would drop the choice.
    if (checkOneMore()) stepper_->setValue(toInt(count() + safeRatio(tokensLeft_(), price_)));
  }

  const double price_;
  const std::function<double()> tokensLeft_;
  Ref<ComLfRtSelect> stepper_;
};

XklExchangeAlert::XklExchangeAlert(const NowRecruitBasicInfo::ByGrade<int>& prices) : RSprite(true) {
  addAt<ComXkl>({44, 68}, false);
  addImage({250, 70}, "assets/images/img/gantanhao.png");
  LabelStyle hint = HallStyle::kOnPaper;
  hint.width = kHintRoom;
  addLabel(kHintAt, Lan::t(kHintText), hint);
  for (const Offer& offer : kOffers) {
    // The size is read before the new card is stored, which puts the cards at x 40, 318 and 596.
    // The last callback adds up the cards at the time it is called, so it covers those made later
    // as well.
    cards_.push_back(addAt<ItemXklDh>(
        kFirstCard + Point(cards_.size() * kCardPitch, 0), offer.itemId, prices[offer.color], [this] { showTotals(); },
        [this] { return XKLManger::getInstance().num_xkl() - totalPrice(); }));
  }

  chosen_ = addLabel({48, 442}, "", HallStyle::kOnPaper);
  // The token and the total follow the label's right edge, since its width depends on the
  // language.
  const double x = addLabel({48, 488}, Lan::t(kTotalText), HallStyle::kOnPaper)->bounds().right();
  addPicture({x + 4, 486}, hallSheet(), "main/xkl");
  total_ = addLabel({x + 44, 488}, "", HallStyle::kOnPaper);
  addAt<PSwfLoaderButton>({680, 455}, StatePaths::numbered("assets/images/button/btn_bigSure", ".png"),
                          [this] { confirm(); });
  // Has to come after the loop and both labels: it reads three cards and writes chosen_ and
  // total_.
  showTotals();

  dialog_ = PAlertPanel::showMyPanel("recruit_xkl_alert", this, kWidth, kHeight);
  dialog_->setTitle(hallSheet()->getBitmap("exchange/title"));
}

double XklExchangeAlert::totalPrice() const {
  double total = 0;
  for (const auto& card : cards_) total += card->cost();
  return total;
}

void XklExchangeAlert::showTotals() {
  chosen_->setHtml(Lan::t(kChosenText, cards_[0]->count(), cards_[1]->count(), cards_[2]->count()));
  total_->setText(concat(totalPrice()));
}

void XklExchangeAlert::confirm() {
  const std::vector<int> counts{cards_[0]->count(), cards_[1]->count(), cards_[2]->count()};
  // An empty choice sends nothing and leaves the dialog open.
  if (counts == std::vector{0, 0, 0}) return floatText(Lan::t(kNothingChosenText));
  RCircleLoading::send(NowRecruitAction::RECRUITSERVICE_EXCHANGEXIAKELING,
                       {playerId(), counts[0], counts[1], counts[2]},
                       {.success = [counts, price = totalPrice()] { settle(counts, price); }});
  dialog_->forceClose();
}
