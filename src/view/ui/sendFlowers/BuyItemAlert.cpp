/*
 * Lets the player pick a count and buys it with one server request. The constructor takes the
 * balance and the purchases left as they stand at opening and derives the chooser's range from
 * them. Each change of the count recalculates the cost and the remainder in the footer. Confirming
 * closes the dialog and sends the request, and a successful answer updates the balances and the
 * flower counts.
 */
#include "view/ui/sendFlowers/BuyItemAlert.h"

#include <algorithm>
#include <cmath>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/chooser/LfRtCancelOk.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/icon/ItemMatterBox.h"
#include "ui/message/RCircleLoading.h"
#include "view/ui/sendFlowers/SendFlowersUI.h"

namespace {

constexpr uint32_t kBought = 41059, kNothingChosen = 41060, kPurchasesLeft = 41063;
constexpr int kWidth = 725, kHeight = 490;
constexpr Point kIconAt{60, 80};
constexpr Point kNameAt{200, 100};
constexpr Point kChooserAt{60, 200};
constexpr Point kFooterAt{240, 300};
// The purchases left stand under the name, beside the icon and clear of its frame.
constexpr Point kLeftAt{kNameAt.x, 142};

bool paysInSilver(const BuyItemAlert::Offer& offer) { return offer.payType == 0; }

}  // namespace

int BuyItemAlert::largestCount(const Offer& offer, double balance, int purchasesLeft) {
  // This also keeps the division below from meeting a price of zero.
  if (offer.price <= 0) return 0;
  // At a price of 30 a balance of 1000 pays for 33. In silver with 5 purchases left the result is
  // 5, in gold it stays 33; a balance of 10000 would give 333, cut to 100.
  int most = static_cast<int>(std::floor(balance / offer.price));
  if (paysInSilver(offer)) most = std::min(most, purchasesLeft);
  return std::clamp(most, 0, kMostAtOnce);
}

BuyItemAlert::BuyItemAlert(Offer data) : RSprite(true), offer_(std::move(data)) {
  const SendFlowersUI& counts = SendFlowersUI::getInstance();
  const bool silver = paysInSilver(offer_);
  const double balance =
      UserDataManager::getInstance().getSingle(silver ? UserDataManager::TYPE_SILVER : UserDataManager::TYPE_GOLD);
  const int most = largestCount(offer_, balance, counts.flower_1_use_num);
  // Starts at 1, or at 0 when nothing can be bought, so that the start never exceeds the maximum.
  const int first = std::min(1, most);

  addAt<ItemMatterBox>(kIconAt, concat("assets/images/icon/equipments/", offer_.id, ".png"), 0, 0, 4);
  addLabel(kNameAt, escapeHtml(offer_.name), {.color = ColorManager::TXT_COLOR_BLACK});
  if (silver) {
    addLabel(kLeftAt, Lan::t(kPurchasesLeft, concat(counts.flower_1_use_num, "/", counts.flower_1_use_total)),
             {.color = ColorManager::TXT_COLOR_BLACK});
  }
  chooser_ = addAt<LfRtSeletPanel>(kChooserAt, first, most);
  chooser_->updateImgTipsURL("assets/images/ui/voyage/common/tips_buy.png");
  const auto footer = addAt<LfRtBotPanel>(kFooterAt, silver ? LfRtBotPanel::kSilver : LfRtBotPanel::kGold);
  const int price = offer_.price;
  chooser_->onChange = [footer, price, balance](double count) {
    footer->updateNum(count * price, balance - count * price);
  };
  // Called once by hand so that the footer shows figures before the first change: at a price of 30
  // and a balance of 1000, a count of 1 gives 30 and 970.
  chooser_->onChange(chooser_->num_curr());
  add<LfRtCancelOk>(
      kWidth, kHeight, [this] { confirm(); },
      [this] {
        if (const auto dialog = dialog_.lock()) dialog->close();
      });
  // The dialog receives this panel as its content, so the panel keeps only a weak reference back.
  dialog_ = PAlertPanel::showMyPanel("voyage_jiaoyi_buy_alert", this, kWidth, kHeight,
                                     {.title = "assets/images/img/title_buy.png", .close = true});
}

void BuyItemAlert::confirm() {
  const int count = static_cast<int>(chooser_->num_curr());
  if (const auto dialog = dialog_.lock()) dialog->close();
  // A count of 0 is possible when the range is empty; it ends in a message, and no request is
  // sent.
  if (count < 1) return RAlert::floatMsg(Lan::t(kNothingChosen));
  // Captures nothing, since the answer comes after the dialog was told to close. The new balances
  // are the server's own figures, not a local subtraction.
  const auto bought = [](const Value& content) {
    UserDataManager& player = UserDataManager::getInstance();
    player.updateSingle(UserDataManager::TYPE_SILVER, content["silver_balance"].toNumber());
    player.updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
    RAlert::floatMsg(Lan::t(kBought));
    SendFlowersUI::getInstance().updateNum(content["user_flower_info"]);
  };
  RCircleLoading::send(offer_.sendKey, {playerId(), offer_.itemType, count}, {.success = bought});
}
