/*
 * Runs the market screen from loading to disposal. Showing it loads the picture sheet, then build
 * lays out the screen, connects the rows' events to the trade dialogs and asks the server for the
 * shop. The lists are filled once both the answer has arrived and the show has completed, in
 * whichever order these happen. Later answers, after a sale or a time-out, replace the shop and
 * fill the lists again.
 */
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/com/ComTicket.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"
#include "view/scene/voyage/jiaoyi/BuyAlert.h"
#include "view/scene/voyage/jiaoyi/CtrlAlert.h"
#include "view/scene/voyage/jiaoyi/ExchangeEvent.h"
#include "view/scene/voyage/jiaoyi/HandleAlert.h"
#include "view/scene/voyage/jiaoyi/LfScroll.h"
#include "view/scene/voyage/jiaoyi/RtScroll.h"
#include "view/scene/voyage/jiaoyi/SellAlert.h"
#include "view/scene/voyage/jiaoyi/ShopData.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/voyage/jiaoyi";
constexpr uint32_t kRefreshed = 37000, kTradingClosed = 500038;
constexpr int kGuide = 2033, kIntroPoint = 203305, kClosePoint = 203308;
constexpr Point kCloseArrow{8, 38};  // Inside the round button: left of it the arrow took no tap.
constexpr char kTitleMask[] = "203305_1";
constexpr Size kMarketRow{445, 110};
constexpr Size kControlRow{815, 110};
constexpr int kRowBorder = 30;
constexpr double kTitleY = 40;
constexpr Point kTicketsAt{44, 30};
constexpr Point kCtrlAt{652, 28};
constexpr Point kDrunkeryAt{768, 28};
constexpr Point kLeftAt{14, 92};
constexpr Point kRightAt{484, 92};
constexpr Point kCloudAt{880, 70};
constexpr double kCloudAlpha = 0.7;
constexpr Point kTipsAt{30, 598};
constexpr Point kFooterAt{0, 612};

}  // namespace

void VoyageJiaoyiUI::onShow(const Value&) {
  initUI();
  // The pictures are cut from the sheet, so build waits until it has loaded.
  loadSheet(kSheet, [this] { build(); });
}

void VoyageJiaoyiUI::build() {
  const auto grid = [this](const char* region, Size size) {
    return RTools::getGrid9BitmapData(sheet_->getBitmapData(region), size.width, size.height, Padding(kRowBorder));
  };
  // Made before the lists, because a row fetches its background from this singleton in its
  // constructor.
  itemBMD1_ = grid("item_bg1", kMarketRow);
  itemBMD2_ = grid("item_bg2", kMarketRow);
  itemBMD3_ = grid("item_bg1", kControlRow);

  title_ = addPicture({}, sheet_, "title");
  title_->centerOn({size.width / 2, kTitleY});
  addImage(kFooterAt, "assets/images/img/mrdown");
  const auto cloud = addPicture(kCloudAt, sheet_, "img_yun");
  cloud->setAlpha(kCloudAlpha);
  addPicture(kTipsAt, sheet_, "tips");
  addAt<ComTicket>(kTicketsAt, false, 1, 0x530E06);
  addAt<PBmpButton>(kCtrlAt, sheet_, "btn_ctrl", [this] {
    // Until the first answer there is no shop to change prices in, and the tap does nothing.
    if (shop_) make<CtrlAlert>(shop_);
  });
  addAt<PBmpButton>(kDrunkeryAt, sheet_, "btn_drunkery",
                    [] { VoyageScene::getInstance().SwitchUI(VoyageScene::UI_VOYAGE_DRUNKERY); });
  lf_ = addAt<LfScroll>(kLeftAt);
  rt_ = addAt<RtScroll>(kRightAt);
  raiseButtons();

  listen(LoginDataManger::getInstance(), LoginDataManger::EVENT_TIME_OUT, [this] { refreshAfterTimeOut(); });
  // The rows emit these events and the screen handles them here in one place. The cast recovers
  // the row from the event's target; another kind of target, or a row without data, opens nothing.
  on(ExchangeEvent::BUY_GOODS, [this](Event& event) {
    const auto* row = dynamic_cast<ItemScroll1*>(event.target);
    if (row && row->data() && tradingOpen()) make<BuyAlert>(row->data());
  });
  on(ExchangeEvent::SELL_GOODS, [this](Event& event) {
    const auto* row = dynamic_cast<ItemScroll2*>(event.target);
    if (row && row->data() && tradingOpen()) make<SellAlert>(row->data());
  });
  // A bargain sale opens without the tradingOpen test that buying and selling go through.
  on(ExchangeEvent::HANDLE_GOODS, [](Event& event) {
    const auto* row = dynamic_cast<ItemScroll2*>(event.target);
    if (row && row->data()) make<HandleAlert>(row->data());
  });
  // Asked for last, when the lists that will show the answer exist.
  sendMainPhpRequest();
}

void VoyageJiaoyiUI::sendMainPhpRequest() {
  PHPServer::getInstance().sendData(SHOW_SHOP, {playerId()},
                                    {.success = guard([this](const Value& content) { onShop(content); }),
                                     .noticeError = [] { RCircleLoading::close(); }});
}

void VoyageJiaoyiUI::onShop(const Value& content) {
  shop_ = make<ShopData>(content["result"]);
  dataArrived_ = true;
  // An answer that comes before showComplete is only stored, and showComplete fills the lists.
  // Afterwards both flags stay set until dispose, so each further answer is drawn at once.
  if (delayDone_) fillLists();
  VoyageDataManager::getInstance().updateSingle(VoyageDataManager::TYPE_CTRL_TICKETS, shop_->card_num);
}

void VoyageJiaoyiUI::showComplete() {
  delayDone_ = true;
  if (dataArrived_) fillLists();
  // The title is null if the show completes before build has run.
  if (title_) GuideMaskTxtData::getInstance().regist(title_, kTitleMask);
  GuideManager::getInstance().registerTargets(*this,
                                              {{nullptr, kGuide, kIntroPoint, {0, 0}, GuideDirection::Up},
                                               {btn_close, kGuide, kClosePoint, kCloseArrow, GuideDirection::Right}});
}

void VoyageJiaoyiUI::fillLists() {
  // Both lists are made together in build, so testing the left one covers the right one too.
  if (!lf_ || !shop_) return;
  lf_->setDataList(shop_->city_goods);
  rt_->setDataList(shop_->user_goods);
}

bool VoyageJiaoyiUI::tradingOpen() const {
  const auto& state = LoginDataManger::getInstance().data();
  // Only a `can_trading` of 0 closes trading; while the login data is still null, trading counts
  // as open.
  if (state && state->can_trading == 0) {
    RAlert::showMsgTip(Lan::t(kTradingClosed));
    return false;
  }
  return true;
}

void VoyageJiaoyiUI::refreshAfterTimeOut() {
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(kRefreshed));
  sendMainPhpRequest();
  // A dialog such as SellAlert keeps the goods it was opened with, which the new answer replaces,
  // so the alerts are cleared.
  PAlertObject::manager().clearAll();
}

void VoyageJiaoyiUI::btnCloseClickHandler() { GuideManager::getInstance().done({kClosePoint}); }

void VoyageJiaoyiUI::restBelowTitle(const Ref<PAlertPanel>& dialog) const {
  // Without a title to rest below, the dialog keeps its own position.
  if (dialog && title_) dialog->restBelow(*title_);
}

void VoyageJiaoyiUI::dispose() {
  GuideMaskTxtData::getInstance().clearKey(kTitleMask);
  GuideManager::getInstance().clear({kClosePoint, kIntroPoint});
  // A null sheet means build has not run, so none of this market's dialogs can be open and the
  // alerts are left alone.
  if (sheet_) PAlertObject::manager().clearAll();
  BasicUI::dispose();
  itemBMD1_.reset();
  itemBMD2_.reset();
  itemBMD3_.reset();
  lf_.reset();
  rt_.reset();
  shop_.reset();
  title_.reset();
  // The singleton outlives the screen. Were `delayDone_` left true, the next showing would fill
  // its lists before its own showComplete.
  delayDone_ = dataArrived_ = false;
}
