/*
 * Sells a privilege for one of three terms. The constructor draws the card, the buttons and their
 * shines and opens the dialog on itself; update() shows either the buttons or the level still
 * needed. A press goes through ask(), where the player confirms the gold, to buy(), which sends
 * the term, and settle() books the answer. The record is shared with the store, so the days
 * settle() writes into it are what the dialog's buttons and the store's cards redraw from.
 */
#include "view/ui/dadian/ActivatePanel.h"

#include "core/Lan.h"
#include "core/scene/TequanOpenManager.h"
#include "model/UserDataManager.h"
#include "model/tb/shop/TequanTb.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/ui/dadian/DaDianUI.h"
#include "view/ui/dadian/PrivilegeBox.h"

namespace {

constexpr char kBuyService[] = "TequanService.buy";
constexpr char kDialogType[] = "tequanAcitvatePanel";
constexpr Size kDialog{795, 445};
constexpr char kDontAskKey[] = "tequan";
constexpr int kLevelText = 19000;
constexpr int kAskText = 19003;
constexpr int kBoughtForGoodText = 19004;
constexpr int kBoughtText = 19005;
constexpr uint32_t kDescriptionColor = 0x530E06;
constexpr uint32_t kLevelColor = 0xB90000;
// Means for good both as the term sent and as the days in the answer.
constexpr int kPermanent = -1;
constexpr double kShineScale = 0.8;

constexpr Point kCard{50, 70};
constexpr Point kFrame{262, 64};
constexpr Size kFrameSize{490, 200};
constexpr Point kDescription{292, 84};
constexpr double kDescriptionWidth = 430;
constexpr double kButtonsY = 326;
constexpr Point kLevelMiddle{507, 326};

// The member pointer picks the price column, so one loop serves the three terms; kTerms and terms_
// share their index.
struct TermButton {
  int term;
  const char* picture;
  int TequanTb::* price;
  double middleX;
};
constexpr std::array<TermButton, 3> kTerms{{{7, "btn_buy7_", &TequanTb::price_7, 347},
                                            {30, "btn_buy30_", &TequanTb::price_30, 507},
                                            {kPermanent, "btn_buy_", &TequanTb::price_0, 667}}};

// Books a purchase. It runs even when the dialog or the store has closed meanwhile: the gold is spent and the scene
// under the store must still take the privilege.
void settle(const Ref<TequanTb>& record, const Value& content, const Action& redrawDialog, const Action& redrawCards) {
  if (content.isNull()) return;
  // The guide's "Buy a privilege" is done by a purchase, not by the card that opens this dialog: a purse too light for
  // it leaves the step, and its bubble on the cards, where they were.
  GuideManager::getInstance().done({DaDianUI::kGuideCards});
  const int days = content["eff_day"].toInt();
  // The days go into the record before the redraws, which read them from there.
  record->time = days;
  UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
  RAlert::floatMsg(days == kPermanent ? Lan::t(kBoughtForGoodText, record->name)
                                      : Lan::t(kBoughtText, days, record->name));
  redrawDialog();
  redrawCards();
  TequanOpenManager::openTequan(true, record->id);
}

}  // namespace

ActivatePanel::ActivatePanel(Ref<TequanTb> record) : RSprite(true), record_(std::move(record)) {
  const auto& sheet = DaDianUI::getInstance().bigImages();
  addAt<PrivilegeBox>(kCard, record_, PrivilegeBox::kDialog)->update(record_->time);
  addAt<PGrid9Panel>(kFrame, kFrameSize.width, kFrameSize.height, "img_guid9_4");
  description_ =
      addLabel(kDescription, "", {.color = kDescriptionColor, .size = 22, .width = kDescriptionWidth, .wrap = true});
  for (size_t i = 0; i < kTerms.size(); ++i) {
    const TermButton& term = kTerms[i];
    // The price is read at the press, from the record bound by then, not fixed when the button is
    // made.
    const auto button = add<PBmpButton>(sheet, term.picture, [this, term] { ask(term.term, (*record_).*term.price); });
    button->centerOn({term.middleX, kButtonsY});
    const auto shine = add<CMovieBigImagesTexiao>("shuaguang");
    shine->setMouseEvent(false);
    shine->setPosition(button->x(), button->y());
    terms_[i] = {button, shine};
  }
  level_ = addLabel({}, "", {.color = kLevelColor, .size = 24});
  update(record_);

  const auto dialog = PAlertPanel::showSimplePanel(kDialogType, this, kDialog.width, kDialog.height);
  dialog->setTitle(sheet->getBitmap("弹框头部"));
  dialog->autoShow();
  DaDianUI::getInstance().keepBuyDialog(dialog);
}

void ActivatePanel::update(const Ref<TequanTb>& record) {
  record_ = record;
  description_->setHtml(record_->miaoshu);
  // A player exactly at the limit may buy: with a limit of 30, level 29 sees the text and level 30
  // the buttons.
  const bool allowed = UserDataManager::getInstance().level >= record_->level_limit;
  level_->setVisible(!allowed);
  if (!allowed) {
    level_->setHtml(Lan::t(kLevelText, record_->level_limit));
    level_->centerOn(kLevelMiddle);
  }
  for (const Term& term : terms_) {
    term.button->setVisible(allowed);
    term.shine->setVisible(allowed);
  }
  if (allowed) applyButtons();
}

void ActivatePanel::applyButtons() {
  // A privilege with days left can be bought again; one held for good cannot. A price of 0 takes
  // that term off sale: with time at 5 and price_7 at 0, the 7-day button is disabled while the
  // terms that have a price stay open.
  const bool ownedForGood = record_->time <= kPermanent;
  for (size_t i = 0; i < kTerms.size(); ++i) {
    const bool onSale = !ownedForGood && (*record_).*kTerms[i].price != 0;
    terms_[i].button->setEnabled(onSale);
    onSale ? terms_[i].shine->addTexiao(kShineScale) : terms_[i].shine->delTexiao();
  }
}

void ActivatePanel::ask(int term, int price) {
  RAlert::showGold(Lan::t(kAskText), price, guard([this, term] { buy(term); }), kDontAskKey);
}

void ActivatePanel::buy(int term) {
  // Both redraws are tied to what they draw, the dialog and this opening of the store, and do
  // nothing once it is gone. The callback holds the record itself, so the booking needs neither.
  const auto redrawDialog = guard([this] { applyButtons(); });
  const Action redrawCards = DaDianUI::getInstance().announcer(record_->id);
  PHPServer::getInstance().sendData(kBuyService, {playerId(), record_->id, term},
                                    {.success = [record = record_, redrawDialog, redrawCards](const Value& content) {
                                      settle(record, content, redrawDialog, redrawCards);
                                    }});
}
