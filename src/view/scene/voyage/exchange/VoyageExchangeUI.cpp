/*
 * Runs the ticket exchange window: it loads the sheet, builds the parts and asks the server for
 * the award list that fills the rows. Releasing a row leads to take, which checks the tickets and
 * sends the award's id. On success the row is locked and the local totals of social experience and
 * tickets are adjusted. The list is not requested again after an exchange, so these local changes
 * keep the window current.
 */
#include "view/scene/voyage/exchange/VoyageExchangeUI.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/com/ComTicket.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"
#include "view/scene/voyage/exchange/ItemExchange.h"
#include "view/scene/voyage/exchange/VoyageEvents.h"
#include "view/scene/voyage/exchange/VoyageExchangePanel.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/voyage/exchange";
constexpr uint32_t kNoTickets = 37005, kTaken = 37047;
constexpr double kTitleY = 40;
constexpr Point kBackdropAt{20, 96};
constexpr Point kTicketsAt{44, 24};
constexpr Point kSocialAt{680, 34};
constexpr Point kPanelAt{36, 110};
constexpr Point kTipsAt{30, 540};
constexpr Point kWayAt{760, 530};
constexpr Point kFooterAt{0, 612};

}  // namespace

void VoyageExchangeUI::onShow(const Value&) {
  initUI();
  loadSheet(kSheet, [this] { build(); });
}

void VoyageExchangeUI::build() {
  addPicture({}, sheet_, "title")->centerOn({size.width / 2, kTitleY});
  addImage(kBackdropAt, "assets/images/ui/voyage/bg_exchange");
  addAt<ComTicket>(kTicketsAt, false, 1);
  addAt<RUserAssetsTF>(kSocialAt, UserDataManager::TYPE_SOCIAL, 0x530E06);
  addImage(kFooterAt, "assets/images/img/mrdown");
  addPicture(kTipsAt, sheet_, "tips");
  addAt<PBmpButton>(kWayAt, sheet_, "btn_sd",
                    [] { VoyageScene::getInstance().SwitchUI(VoyageScene::VOYAGE_SHANDAO_UI); });
  panel_ = addAt<VoyageExchangePanel>(kPanelAt);
  raiseButtons();
  // panel_ must exist before this request, because the answer uses it without a null test.
  PHPServer::getInstance().sendData(
      SHOW_SHIPPING_AWARD, {playerId()},
      {.success = guard([this](const Value& content) { panel_->setDataList(content["result"]["award_info"]); }),
       .noticeError = [] { RCircleLoading::close(); }});
  // The event bubbles, so this one listener serves all nine rows.
  on(VoyageEvents::EXCHANGE_YUELI, [this](VoyageEvents& event) { take(event.ItemExchangeSelected.get()); });
}

void VoyageExchangeUI::take(ItemExchange* row) {
  if (!row || row->data().isNull()) return;
  selected_ = Ref<ItemExchange>(row);
  const double need = row->data()["need_ticket"].toNumber();
  // Holding exactly the needed number is enough: with 50 needed, 50 held goes on to the server,
  // while 49 ends here with a message and no request.
  if (need > VoyageDataManager::getInstance().tickets) {
    return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kNoTickets));
  }
  // need is copied into the callback, so the tickets taken off match the number checked here even
  // if the row gets another record meanwhile.
  RCircleLoading::send(GET_TODAY_AWARD, {playerId(), row->data()["award_id"].toInt()},
                       {.success = guard([this, need](const Value& content) {
                          // The gain is read from the answer, not from the row's own award_exp,
                          // and serves both the message and the local total.
                          const double gained = content["result"]["add_social_exp"].toNumber();
                          if (selected_) selected_->setLocked();
                          SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTaken, gained));
                          UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_SOCIAL, gained);
                          // This call adds a difference, so the cost goes in negated: 50 tickets
                          // spent are added as -50.
                          VoyageDataManager::getInstance().updateSingleAdd(VoyageDataManager::TYPE_TICKETS,
                                                                           -static_cast<int>(need));
                        })});
}

void VoyageExchangeUI::dispose() {
  // Voyage windows take their dialogs with them.
  if (sheet_) PAlertObject::manager().clearAll();
  BasicUI::dispose();
  panel_.reset();
  // This is an owning reference and would otherwise keep the row alive after its window.
  selected_.reset();
}
