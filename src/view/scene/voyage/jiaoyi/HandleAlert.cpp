/*
 * Adds a confirm button to the shared sale dialog and sells the chosen count at the bargain price.
 * Once the server accepts, the handler credits the tickets, requests the market, sets the free
 * room and closes the panel.
 */
#include "view/scene/voyage/jiaoyi/HandleAlert.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "view/scene/voyage/dataModel/MyGoodData.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

namespace {

constexpr uint32_t kBargainSold = 37046;
constexpr double kButtonY = 380;

}  // namespace

HandleAlert::HandleAlert(Ref<MyGoodData> goods) : SaleDialog(std::move(goods)) {
  const auto confirmButton = addChild(make<PSwfLoaderButton>(
      StatePaths{"assets/images/button/btn_bigSure1.png", "assets/images/button/btn_bigSure2.png",
                 "assets/images/button/btn_bigSure3.png"},
      [this] { confirm(); }));
  // Centres a span of 170 pixels across the dialog's width.
  confirmButton->setPosition({(kWidth - 170) / 2.0, kButtonY});
  // Comes last, when the button is already in place.
  open();
}

void HandleAlert::confirm() {
  // The count is read once, so the request and the credited sum agree even if the chooser moves
  // before the answer.
  const int sold = count();
  const Ref<MyGoodData> goods = goods_;
  RCircleLoading::send(SELL_BARGAIN, {playerId(), goods->goods_id, sold},
                       {.success = guard([this, goods, sold](const Value& content) {
                          // The gain is worked out here from the held record, not read from the
                          // answer: 12 units at 30 add 360 tickets. The multiplication is done in
                          // double, so a large sale does not overflow an int.
                          const double gained = goods->bargain_price * static_cast<double>(sold);
                          SFloatTextEff::getInstance().addNormalFloat(Lan::t(kBargainSold, gained));
                          VoyageDataManager& counters = VoyageDataManager::getInstance();
                          counters.updateSingleAdd(VoyageDataManager::TYPE_TICKETS, gained);
                          VoyageJiaoyiUI::getInstance().sendMainPhpRequest();
                          counters.updateSingle(VoyageDataManager::ZAIZHONG, content["result"]["left_volume"].toInt());
                          if (const auto dialog = dialog_.lock()) dialog->forceClose();
                        })});
}
