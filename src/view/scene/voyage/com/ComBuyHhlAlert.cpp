/*
 * Reads the token price and the gold once at construction, turns them into the chooser's start and
 * ceiling, and redraws the cost footer whenever the chosen count changes. Confirming sends the
 * count to the server and closes the dialog without waiting for the answer. The answer brings the
 * new totals of tokens and gold, which go to the shared data managers.
 */
#include "view/scene/voyage/com/ComBuyHhlAlert.h"

#include <algorithm>
#include <cmath>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "sdk/topUp/BuyGold.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/chooser/LfRtCancelOk.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/icon/ItemMatterBox.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"

namespace {

constexpr int kIntro = 37036, kBought = 37060, kNothingAffordable = 35051, kGoldShort = 1004;
constexpr int kWidth = 725, kHeight = 490;
constexpr char kTokenIcon[] = "assets/images/icon/equipments/5000016.png";
constexpr Point kIconAt{60, 80};
constexpr Point kIntroAt{200, 100};
constexpr Point kChooserAt{60, 200};
constexpr Point kFooterAt{240, 300};

}  // namespace

// At a price of 200, gold of 1250 pays for 6, so the chooser starts at 5 and ends at 6; gold of
// 650 pays for 3 and gives 3 and 3. Gold for 150 is held to 100. A price of 0 or less gives 0 and
// 0 rather than a division by zero, and so does negative gold.
ComBuyHhlAlert::Counts ComBuyHhlAlert::counts(double gold, int price) {
  const int affordable = price > 0 ? static_cast<int>(std::max(std::floor(gold / price), 0.0)) : 0;
  const int most = std::min(affordable, kMostAtOnce);
  return {std::min(kFirstCount, most), most};
}

ComBuyHhlAlert::ComBuyHhlAlert() : RSprite(true) {
  const auto& state = LoginDataManger::getInstance().data();
  // Without a voyage state the price is 0, and counts then leaves nothing to choose.
  price_ = state ? state->token_price : 0;
  gold_ = UserDataManager::getInstance().getSingle(UserDataManager::TYPE_GOLD);
  const Counts start = counts(gold_, price_);

  addAt<ItemMatterBox>(kIconAt, kTokenIcon, 0, 0, 4);
  addLabel(kIntroAt, Lan::t(kIntro), {.color = ColorManager::TXT_COLOR_BLACK, .width = 460, .wrap = true});
  chooser_ = addAt<LfRtSeletPanel>(kChooserAt, start.first, start.most);
  chooser_->updateImgTipsURL("assets/images/ui/voyage/common/tips_buy.png");
  const auto footer = addAt<LfRtBotPanel>(kFooterAt, LfRtBotPanel::kGold);
  // What is left is floored at 0, so the footer does not get a negative remainder.
  footer_ = [footer](double cost, double left) { footer->updateNum(cost, std::max(left, 0.0)); };
  chooser_->onChange = [this](double count) { showCost(count); };
  // The footer has no figures until this first call; with nothing affordable it also floats the
  // message as the dialog opens.
  showCost(chooser_->num_curr());
  add<LfRtCancelOk>(
      kWidth, kHeight, [this] { confirm(); },
      [this] {
        // dialog_ is set further down, after this handler is made; it is read at the press, and
        // the weak reference may have expired by then.
        if (const auto dialog = dialog_.lock()) dialog->forceClose();
      });
  dialog_ = PAlertPanel::showMyPanel("voyage_jiaoyi_buy_alert", this, kWidth, kHeight,
                                     {.title = "assets/images/img/title_buy.png", .close = true});
}

void ComBuyHhlAlert::showCost(double count) {
  if (count < 1) RAlert::floatMsg(Lan::t(kNothingAffordable));
  footer_(count * price_, gold_ - count * price_);
}

void ComBuyHhlAlert::confirm() {
  const int count = static_cast<int>(chooser_->num_curr());
  // A count of 0 is not sent: the player gets the message and an offer to buy gold, and this
  // dialog stays open behind it.
  if (count < 1) {
    RAlert::floatMsg(Lan::t(kNothingAffordable));
    RAlert::confirm(Lan::t(kGoldShort), [] { BuyGold::open(); });
    return;
  }
  // The handler captures nothing of the dialog, which is closed below before the answer has to
  // arrive. Both totals are taken from the answer, not computed from the count.
  RCircleLoading::send(BUY_TOKEN, {playerId(), count}, {.success = [](const Value& content) {
                         RAlert::floatMsg(Lan::t(kBought));
                         VoyageDataManager::getInstance().updateSingle(VoyageDataManager::HANGHAILING,
                                                                       content["result"]["token"].toInt());
                         UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD,
                                                                     content["result"]["gold"].toInt());
                       }});
  if (const auto dialog = dialog_.lock()) dialog->forceClose();
}
