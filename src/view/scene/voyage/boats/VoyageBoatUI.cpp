/*
 * Opens the ship window in stages: the sheet is loaded, build lays out the fixed controls, and the
 * server's answer then becomes data_ and decides the first level view. holder_ is the slot for
 * that view, and switchUI swaps what stands in it while passing the same BoatData on. The sheet
 * and the stretched card background are also lent to the catalogue's cards through the getters.
 */
#include "view/scene/voyage/boats/VoyageBoatUI.h"

#include "model/UserDataManager.h"
#include "platform/display/BitmapData.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/boats/BoatData.h"
#include "view/scene/voyage/boats/BoatMaxLevelPanel.h"
#include "view/scene/voyage/boats/BoatTujianAlert.h"
#include "view/scene/voyage/boats/BoatUpdatePanel.h"
#include "view/scene/voyage/com/ComTicket.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/voyage/boat";
constexpr Size kCatalogueCell{320, 460};
constexpr int kCellBorder = 50;
constexpr double kTitleY = 40;
constexpr Point kTicketsAt{44, 24};
constexpr Point kGoldAt{650, 30};
constexpr Point kWayAt{650, 560};
constexpr Point kCatalogueAt{790, 560};
constexpr Point kHolderAt{0, 104};
constexpr Point kFooterAt{0, 612};

}  // namespace

void VoyageBoatUI::onShow(const Value&) {
  initUI();
  // build reads button and background pictures out of the sheet, so it has to wait for the load.
  loadSheet(kSheet, [this] { build(); });
}

void VoyageBoatUI::build() {
  addPicture({}, sheet_, "title")->centerOn({size.width / 2, kTitleY});
  addAt<PBmpButton>(kWayAt, sheet_, "btn_sd",
                    [] { VoyageScene::getInstance().SwitchUI(VoyageScene::VOYAGE_SHANDAO_UI); });
  addAt<PBmpButton>(kCatalogueAt, sheet_, "tj/btn_tj", [] { make<BoatTujianAlert>(); });
  addImage(kFooterAt, "assets/images/img/mrdown");
  addAt<ComTicket>(kTicketsAt, false, 1);
  addAt<RUserAssetsTF>(kGoldAt, "type_gold2", 0x530E06);
  holder_ = addAt<RSprite>(kHolderAt, true);
  raiseButtons();
  // Made once and shared by the cards: the background is stretched to 320 by 460 while its borders
  // of 50 keep their size.
  itemBMD1_ = RTools::getGrid9BitmapData(sheet_->getBitmapData("tj/bg_item"), kCatalogueCell.width,
                                         kCatalogueCell.height, Padding(kCellBorder));
  PHPServer::getInstance().sendData(SHOW_SHIP_LEVEL_UP, {playerId()},
                                    {.success = guard([this](const Value& content) {
                                       // Set before the switch, because both level views are
                                       // handed data_ there.
                                       data_ = make<BoatData>(content["result"]);
                                       switchUI(data_->is_top > 0 ? kTopView : kUpgradeView);
                                     })});
}

void VoyageBoatUI::switchUI(int kind) {
  // The holder exists from build until dispose; outside that span a switch does nothing.
  if (!holder_) return;
  if (view_) view_->dispose();
  holder_->removeChildren();
  if (kind == kTopView) {
    const auto top = holder_->add<BoatMaxLevelPanel>();
    top->setData(data_);
    view_ = top;
  } else {
    const auto upgrade = holder_->add<BoatUpdatePanel>(data_);
    // Stored before bindData runs: if that call switches views, the nested switchUI must find this
    // view here to dispose it, and a later assignment would overwrite the new top-level view with
    // the replaced one.
    view_ = upgrade;
    upgrade->bindData();  // Once it is in place: it may hand over to the top-level view at once.
  }
}

void VoyageBoatUI::dispose() {
  // The alert manager is cleared only if the window holds a sheet, and before the base is torn
  // down.
  if (sheet_) PAlertObject::manager().clearAll();
  BasicUI::dispose();
  itemBMD1_.reset();
  data_.reset();
  holder_.reset();
  view_.reset();
}
