/*
 * Adds the confirm and cancel buttons to the sale dialog and carries out the sale. Confirming
 * sends the chosen count to the server; its answer then updates the player's tickets and load,
 * asks for the market again and closes the dialog.
 */
#include "view/scene/voyage/jiaoyi/SellAlert.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/chooser/LfRtCancelOk.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "view/guide/GuideManager.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/dataModel/MyGoodData.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

namespace {

constexpr uint32_t kSold = 37021;
constexpr int kGuide = 2033, kOkPoint = 203307;

}  // namespace

SellAlert::SellAlert(Ref<MyGoodData> goods) : SaleDialog(std::move(goods)) {
  buttons_ = add<LfRtCancelOk>(
      kWidth, kHeight, [this] { confirm(); },
      [this] {
        if (const auto dialog = dialog_.lock()) dialog->close();
      });
  GuideManager::getInstance().registerTargets(*this,
                                              {{buttons_->btnOK(), kGuide, kOkPoint, {140, 20}, GuideDirection::Left}});
  // Comes last, as the base expects the buttons to be in place when the dialog is queued.
  open();
}

void SellAlert::confirm() {
  GuideManager::getInstance().done({kOkPoint});
  const int sold = count();
  // The count and the goods are copied out here, so the answer reports what was sent even if the
  // chooser has moved since.
  const Ref<MyGoodData> goods = goods_;
  RCircleLoading::send(
      SELL_GOODS, {playerId(), goods->goods_id, sold, goods->price},
      {.success = guard([this, goods, sold](const Value& content) {
         const Value& result = content["result"];
         // The proceeds are reckoned here from the shown price, 3 units at 120 giving 360; the
         // ticket total below comes from the server.
         SFloatTextEff::getInstance().addNormalFloat(Lan::t(kSold, goods->show_price * static_cast<double>(sold)));
         VoyageDataManager& counters = VoyageDataManager::getInstance();
         counters.updateSingle(VoyageDataManager::TYPE_TICKETS, result["ticket"].toNumber());
         counters.updateSingle(VoyageDataManager::ZAIZHONG, result["left_volume"].toInt());
         VoyageJiaoyiUI::getInstance().sendMainPhpRequest();
         const Ref<MainVoyageData> state = LoginDataManger::getInstance().data();
         // Closing may release this dialog, so the line after it uses only locals.
         if (const auto dialog = dialog_.lock()) dialog->forceClose();
         if (state) state->trading_num = result["trading_num"].toInt();
       })});
}
