/*
 * Runs one dialog through three views that take turns by visibility: the offer, a progress bar and
 * the result. The offer's button and the result's continue button both lead to start(), which
 * calls the server and hands a success to run(). The cost is taken as soon as the answer arrives,
 * while the winnings are held back until the bar is full. If the dialog goes away earlier, the
 * winnings are credited all the same.
 */
#include "view/scene/recruit/alert/NowRecruitYjbyAlert.h"

#include <algorithm>
#include <memory>

#include "core/Lan.h"
#include "model/Wallet.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/items/HallStyle.h"
#include "view/scene/recruit/items/ItemTypeXiahun.h"
#include "view/scene/recruit/items/NowRecruitLoadingBar.h"

namespace {

constexpr int kWidth = 620;
constexpr int kHeight = 380;
constexpr Duration kRunTime = 1.2s;
// The offer's words, centred with the soul after them, keep to the dialog: a longer language sets them smaller.
constexpr double kOfferY = 176;
constexpr double kOfferMargin = 40;
constexpr double kSoulRoom = 34;
// 620 - 2 * 40 - 34 leaves 506 for the words.
constexpr double kOfferRoom = kWidth - 2 * kOfferMargin - kSoulRoom;

constexpr int kOfferText = 9033;
constexpr int kResultHeading = 9036;
constexpr int kRunningText = 9038;
constexpr int kSilverBackText = 9040;

void addPrice(RSprite& view, double y, int cost) {
  view.addPicture({205, y}, hallSheet(), "diag/cost");
  view.addPicture({285, y}, hallSheet(), "recruit/icon_silver_small");
  view.addLabel({325, y + 2}, concat(cost), HallStyle::kOnPaper);
}

void addSilver(double change) { Wallet::earn(UserDataManager::TYPE_SILVER, change); }

}  // namespace

class YjbyResultPanel : public RSprite {
 public:
  YjbyResultPanel(int grade, int cost, Action onContinue) : RSprite(true) {
    addLabel({kWidth / 2, 66}, Lan::t(kResultHeading), HallStyle::centered(HallStyle::kOnPaper))->setBold(true);
    addLabel({280, 120}, Lan::t(kSilverBackText), {.color = ColorManager::TXT_COLOR_BLACK, .align = TextAlign::Right});
    addImage({285, 118}, HallStyle::kSilverIcon);
    silver_ = addLabel({325, 120}, "", HallStyle::kOnPaper);
    addAt<ItemTypeXiahun>({285, 166}, grade);
    souls_ = addLabel({325, 168}, "", HallStyle::kOnPaper);
    addAt<PBmpButton>({225, 232}, hallSheet(), "btn_jxby", std::move(onContinue));
    addPrice(*this, 302, cost);
  }

  void update(double silverBack, double souls) {
    silver_->setText(concat(silverBack));
    souls_->setText(concat(souls));
  }

 private:
  Ref<TextField> silver_;
  Ref<TextField> souls_;
};

struct NowRecruitYjbyAlert::Winnings {
  // Sums silver and souls over all games of the answer; with no games both stay at zero.
  Winnings(int grade, const Value& games) : grade(grade) {
    for (const Value& game : games) {
      silver += game["silver"].toInt();
      souls += Soul::countIn(game, grade);
    }
  }

  void credit() const {
    addSilver(silver);
    Soul::add(grade, souls);
  }

  int grade;
  double silver = 0;
  double souls = 0;
};

NowRecruitYjbyAlert::NowRecruitYjbyAlert(int cost, int grade) : RSprite(true), grade_(grade) {
  if (!hallSheet()) return;
  addStartView(cost);
  result_ = add<YjbyResultPanel>(grade, cost, [this] { start(); });
  result_->setVisible(false);
  bar_ = addAt<NowRecruitLoadingBar>({(kWidth - NowRecruitLoadingBar::kSize.width) / 2, 160}, Lan::t(kRunningText));
  bar_->setVisible(false);
  // The dialog opens without a close button; run() adds one with the first result. Until then the
  // offer's cancel button closes it.
  dialog_ = PAlertPanel::showPanel(this, kWidth, kHeight, {.close = false});
  dialog_->setTitle(hallSheet()->getBitmap("diag/title_by"));
}

void NowRecruitYjbyAlert::addStartView(int cost) {
  startView_ = add<RSprite>(true);
  addPrice(*startView_, 104, cost);
  LabelStyle words = HallStyle::centered(HallStyle::kOnPaper);
  words.width = kOfferRoom;
  const auto offer = startView_->addLabel({kOfferMargin, kOfferY}, Lan::t(kOfferText), words);
  // The words are centred in their box, so they end half the spare room before its right edge: a
  // width of 300 ends at 40 + (506 + 300) / 2 = 443. The cap at 506 keeps the soul beside the box
  // when the text measures wider.
  const double wordsEnd = kOfferMargin + (kOfferRoom + std::min(offer->textWidth(), kOfferRoom)) / 2;
  startView_->addAt<ItemTypeXiahun>({wordsEnd + 4, kOfferY - 2}, grade_);
  startView_->addAt<PBmpButton>({135, 280}, hallSheet(), "diag/by", [this] { start(); });
  startView_->addAt<PSwfLoaderButton>({365, 280}, CommonButtons::cancel(), [this] { dialog_->forceClose(); });
}

void NowRecruitYjbyAlert::start() {
  result_->setVisible(false);
  // Input stays off from here until the bar is full, so a second tap cannot start another paid run
  // meanwhile.
  dialog_->setMouseEvent(false, InputOff::kHeld);

  // Every call that ends arms the closing, and only a success takes it back.
  const auto closing = std::make_shared<Handle>();
  // The zero delay gives onPlayed the chance to cancel the closing, which needs `.ended` to run
  // before `.success`. The handle is shared because one callback fills it and the other cancels
  // it.
  const auto onEnded = guard([this, closing] { *closing = after(0ms, [this] { dialog_->forceClose(); }); });
  const auto onPlayed = [this, closing, grade = grade_, view = lifetime()](const Value& content) {
    closing->cancel();
    addSilver(-content["cost_silver"].toNumber());
    const Winnings winnings(grade, content["result"]);
    // With the dialog gone there is no bar to wait for, so the winnings are credited at once.
    view.alive() ? run(winnings) : winnings.credit();
  };
  PHPServer::getInstance().sendData(NowRecruitAction::SERVICE_ONEKEYRECRUIT, {playerId(), grade_},
                                    {.success = onPlayed, .ended = onEnded});
}

void NowRecruitYjbyAlert::run(const Winnings& winnings) {
  startView_->setVisible(false);
  bar_->setVisible(true);
  // Pays when the bar is full, or when the dialog is taken away before that. The server booked the silver back with
  // the answer: till then the heartbeat leaves the balances alone, or the credit would book it a second time.
  auto held = std::make_shared<Wallet::CreditHold>();
  // The credit comes before the release of the hold; the other order would open a gap in which the
  // heartbeat could change the balance first. The local copy of the hold ends with run(), leaving
  // the one in this action to keep it.
  Handle payment = onDispose([winnings, held]() mutable {
    winnings.credit();
    held.reset();
  });
  bar_->show(kRunTime, [this, winnings, payment]() mutable {
    // Cancelling the handle runs its action, so the winnings are paid just before the result shows
    // them.
    payment.cancel();
    result_->update(winnings.silver, winnings.souls);
    result_->setVisible(true);
    if (!dialog_->btnClose()) dialog_->setBtnCloseURL();
    dialog_->setMouseEvent(true);
  });
}
