/*
 * Lets the player choose how many units to buy and sends the purchase. The constructor computes
 * the allowed range once from the tickets, the load counter and the ship's capacity, builds the
 * controls, queues the panel and floats the reason if nothing can be bought. Each change of the
 * count runs showTotals, and OK runs confirm, which checks again before sending. A successful
 * answer updates the counters, requests the market and closes the panel.
 */
#include "view/scene/voyage/jiaoyi/BuyAlert.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/chooser/LfRtCancelOk.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"
#include "view/scene/voyage/jiaoyi/BuyTop.h"
#include "view/scene/voyage/jiaoyi/CityGoodData.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

namespace {

constexpr uint32_t kBought = 37008, kVolumeTotal = 37072;
// The chooser stands below the header's third line, the price, which it covered; the volume total beside the cost, as
// there is no room for a line of its own above the buttons.
constexpr Point kTopAt{60, 40};
constexpr Point kChooserAt{60, 160};
constexpr Point kCostAt{60, 272};
constexpr Point kVolumeAt{400, 271};

// Without login data the capacity counts as 0.
int capacity() {
  const auto& state = LoginDataManger::getInstance().data();
  return state ? state->max_volume : 0;
}

}  // namespace

BuyAlert::BuyAlert(Ref<CityGoodData> goods) : RSprite(true), goods_(std::move(goods)) {
  const VoyageDataManager& counters = VoyageDataManager::getInstance();
  // The ticket count is taken at opening, and showTotals subtracts from this value for the
  // dialog's whole life.
  tickets_ = counters.tickets;
  // Reads the member goods_, as the parameter was moved from in the initializer list.
  purchase_ = TradeRules::purchase(*goods_, tickets_, counters.zaizhong, capacity());
  const auto& sheet = VoyageJiaoyiUI::getInstance().bigImages();

  addAt<BuyTop>(kTopAt)->update(goods_.get());
  chooser_ = addAt<LfRtSeletPanel>(kChooserAt, purchase_.least, purchase_.most);
  chooser_->setImgTips(sheet->getBitmapData("alert/tips_buy"));
  chooser_->onChange = [this](double count) { showTotals(static_cast<int>(count)); };
  const auto label = addLabel(kVolumeAt, Lan::t(kVolumeTotal), {.color = 0x530E06, .size = 26});
  // Starts 6 pixels after the measured end of the label, so the number follows it whatever the
  // length of the translated text.
  volume_ = addLabel(kVolumeAt + Point(label->textWidth() + 6, 0), {}, {.color = 0xE60000, .size = 26});
  cost_ = addAt<LfRtBotPanel>(kCostAt, LfRtBotPanel::kVoyageTickets);
  add<LfRtCancelOk>(
      kWidth, kHeight, [this] { confirm(); },
      [this] {
        if (const auto dialog = dialog_.lock()) dialog->forceClose();
      });
  // Fills the volume and cost for the starting count, before the player has changed anything.
  showTotals(purchase_.least);

  const auto dialog = PAlertPanel::showMyPanel(kQueue, this, kWidth, kHeight, {.close = true});
  dialog->setTitle(sheet->getBitmap("alert/title_buy"));
  VoyageJiaoyiUI::getInstance().restBelowTitle(dialog);
  dialog_ = dialog;
  // The result is ignored on purpose of display: the dialog stays open after a refusal, and
  // confirm is what stops the purchase.
  checks();
}

void BuyAlert::showTotals(int count) {
  volume_->setHtml(concat(count * goods_->volume));
  // The cast makes the product a double: 3,000 units at 1,000,000 give 3,000,000,000, more than a
  // 32-bit int holds. The remainder stops at 0, so 500 tickets against a cost of 620 show 0 and
  // not -120.
  const double cost = count * static_cast<double>(goods_->show_price);
  cost_->updateNum(cost, std::max(tickets_ - cost, 0.0));
}

bool BuyAlert::checks() const {
  // An empty result means that the purchase may go ahead; otherwise it holds the id of the text to
  // float.
  const auto refusal = TradeRules::purchaseRefusal(*goods_, purchase_);
  if (refusal) SFloatTextEff::getInstance().addNormalFloat(Lan::t(*refusal));
  return !refusal;
}

void BuyAlert::confirm() {
  if (!checks()) return;
  const int count = static_cast<int>(chooser_->num_curr());
  const Ref<CityGoodData> goods = goods_;
  // Applied from the dialog's own record: the market's rows may have been rebuilt meanwhile.
  RCircleLoading::send(BUY_GOODS, {playerId(), goods->goods_id, count, goods->price},
                       {.success = guard([this](const Value& content) {
                          const Value& result = content["result"];
                          SFloatTextEff::getInstance().addNormalFloat(Lan::t(kBought));
                          VoyageDataManager& counters = VoyageDataManager::getInstance();
                          // Tickets and free room are set to the server's figures, not reduced by
                          // a local estimate.
                          counters.updateSingle(VoyageDataManager::TYPE_TICKETS, result["ticket"].toNumber());
                          counters.updateSingle(VoyageDataManager::ZAIZHONG, result["left_volume"].toInt());
                          VoyageJiaoyiUI::getInstance().sendMainPhpRequest();
                          // The state and the panel are held in locals before closing. After
                          // forceClose the handler uses just these and the answer, so it does not
                          // rely on this dialog still being there.
                          const Ref<MainVoyageData> state = LoginDataManger::getInstance().data();
                          const auto dialog = dialog_.lock();
                          if (dialog) dialog->forceClose();
                          if (state) state->trading_num = result["trading_num"].toInt();
                        })});
}
