/*
 * Opens the exchange in two steps: onShow() puts up the background and the close button, and
 * build() adds the title and the grid when the sheet has loaded, asks the server for the goods and
 * sets up the listeners. showGoods() turns the answer into goods_ and enters each holding in
 * QizhenDataManager. A purchase goes from a cell's event to buy(), and the new holding comes back
 * through that manager's DATA_CHANGE, first to the goods and then to the cells. dispose() has to
 * return everything to its first state, because the scene is a singleton that is opened again.
 */
#include "view/scene/qizhen/QizhenduihuanScene.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "platform/display/BitmapData.h"
#include "server/PHPServer.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/scene/qizhen/QizhenDataManager.h"
#include "view/scene/qizhen/QizhenItem.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/qizhenduihuan/1";
constexpr Size kCell{280, 460};
constexpr Size kDescriptionBox{250, 90};
constexpr PageLayout kLayout{3, 1, {300, 460}, {880, 465}};
constexpr int kCloseFromRight = 100;
constexpr double kTitleY = 12;

}  // namespace

void QizhenduihuanScene::onShow(const Value& data) {
  initBg("assets/images/ui/supersuit/bg.png", {.stretchHeight = true});
  infoJump_ = InfoSystemJump::fromData(data);
  bigImages_ = CBigImages::open(*this, kSheet, [this] { build(); });
  // The scene's origin lies at the offset from the screen's corner, so the negative offset leads
  // back to that corner.
  const Point screen{-double(GameManager::offsetX), -double(GameManager::offsetY)};
  const auto close = addAt<PSwfLoaderButton>(
      screen + StageArea::fromTopRight({-kCloseFromRight, 0}),
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png"},
      [this] { leave(); });
  close->bringToFront();
}

void QizhenduihuanScene::build() {
  // Both backgrounds are stretched once here and lent to each cell that the grid makes, rather
  // than stretched per cell.
  item_bmd_ =
      RTools::getGrid9BitmapData(bigImages_->getBitmapData("侠客令兑换九宫格"), kCell.width, kCell.height, Padding(40));
  item_bmd2_ = RTools::getGrid9BitmapData(bigImages_->getBitmapData("物品说明九宫格"), kDescriptionBox.width,
                                          kDescriptionBox.height, Padding(10));
  const Point screen{-double(GameManager::offsetX), -double(GameManager::offsetY)};
  addPicture({}, bigImages_, "标题奇珍")->centerOn(screen + Point(StageArea::middle().x, kTitleY + 32));
  grid_ = addAt<RPageMovePanel<QizhenItem>>(screen + StageArea::centered(kLayout.viewport), kLayout,
                                            [this] { return make<QizhenItem>(bigImages_, item_bmd_, item_bmd2_); });

  PHPServer::getInstance().sendData(FURNACESERVICE_SUITSTOREINIT, {playerId()},
                                    {.success = guard([this](const Value& content) { showGoods(content); }),
                                     .noticeError = [] { RCircleLoading::close(); }});
  listen(*this, QizhenItem::ITEM_DUIHUAN, [this](const Ref<QizhenGood>& good) { buy(good); });
  // Every good paid with the item takes its new holding, drawn or not, before the cells redraw.
  listen(QizhenDataManager::getInstance(), QizhenDataManager::DATA_CHANGE,
         [this](int itemId) {
           const int held = QizhenDataManager::getInstance().getValue(itemId);
           for (const auto& good : goods_) {
             if (good->resource_id == itemId) good->own_num = held;
           }
         },
         {.priority = 1});
}

void QizhenduihuanScene::showGoods(const Value& content) {
  RCircleLoading::close();
  const Value& store = content["store"];
  // An answer without a list leaves the grid and listOK_ as they were, so no slip() follows from
  // it.
  if (!store.isList()) return;
  goods_.clear();
  QizhenDataManager& holdings = QizhenDataManager::getInstance();
  for (const Value& row : store) {
    goods_.push_back(make<QizhenGood>(row));
    // Unlike updateSingle(), this announces nothing, so filling the store does not set off a
    // rewrite of the holdings.
    holdings.addSingle(goods_.back()->resource_id, goods_.back()->own_num);
  }
  grid_->setData(goods_);
  // The goods and showComplete() may come in either order; slip() waits for both, and the later
  // one calls it.
  listOK_ = true;
  if (loadingOK_) grid_->slip();
}

void QizhenduihuanScene::showComplete() {
  loadingOK_ = true;
  if (listOK_ && grid_) grid_->slip();
}

void QizhenduihuanScene::buy(const Ref<QizhenGood>& good) {
  if (!good) return;
  RCircleLoading::send(FURNACESERVICE_SUITSTOREBUY, {playerId(), good->id},
                       {.success = guard([](const Value& content) {
                          // An item that pays for no good on offer is ignored by updateSingle(),
                          // as showGoods() entered only those that do.
                          QizhenDataManager::getInstance().updateSingle(content["res_id"].toInt(),
                                                                        content["bal_res"].toInt());
                          CAwardShow::show(DropList(content["drop"]));
                        })});
}

void QizhenduihuanScene::leave() {
  if (infoJump_ && infoJump_->from) return SystemJumpManager::jump(Ref(infoJump_->from));
  Screens::open(GameManager::MAIN);
}

void QizhenduihuanScene::dispose() {
  QizhenDataManager::getInstance().dispose();
  BasicScene::dispose();
  infoJump_.reset();
  bigImages_.reset();
  item_bmd_.reset();
  item_bmd2_.reset();
  grid_.reset();
  goods_.clear();
  // Left true, these flags would let the next opening slip the grid before both its goods and
  // showComplete() had come.
  loadingOK_ = false;
  listOK_ = false;
}
