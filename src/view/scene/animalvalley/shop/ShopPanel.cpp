/*
 * Shows the store's goods and starts their exchange. The sheet and the store's answer may come in
 * either order: the answer is kept by update, readiness is noted by framed, and whichever comes
 * second builds the rows. A tap on a row either sends the exchange directly or opens a SelectPanel
 * to choose what to pay with.
 */
#include "view/scene/animalvalley/shop/ShopPanel.h"

#include "core/Lan.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/animalvalley/shop/SelectPanel.h"
#include "view/scene/animalvalley/shop/ShopItem.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/animashop/1";
constexpr char kFrame[] = "assets/images/img/img_guid9_7.png";
constexpr int kWidth = 900, kHeight = 600;
constexpr uint32_t kLimitReached = 41318;
constexpr double kRowPitch = 120;
constexpr Point kFrameAt{210, 90};

}  // namespace

int ShopPanel::exchangedCount(const Value& store) {
  int count = 0;
  // Adds one for each good whose have_to_buy is zero: values of 0, 1 and 0 count as 2.
  for (const Value& good : store["store"]) count += good["have_to_buy"].toInt() == 0;
  return count;
}

ShopPanel::ShopPanel(bool isMouseEvent) : RSprite(isMouseEvent) {
  // Made before the sheet is opened, since framed, reached from its callback, hands the rows to
  // the scroll bar.
  rows_ = make<RSprite>(true);
  sheet_ = CBigImages::open(*this, kSheet, [this] { opened(); });
}

void ShopPanel::opened() {
  addPicture({-60, 40}, sheet_, "woman");
  addPicture({30, 470}, sheet_, "txt");
  const auto dialog = PAlertPanel::showMyPanel("ShopPanel", this, kWidth, kHeight, {.open = false});
  dialog->setTitle(sheet_->getNewBitmap("title"));
  dialog->autoShow();
  dialog_ = dialog;
  framed();
}

void ShopPanel::framed() {
  addAt<PGrid9BasicPanel>(kFrameAt, 650, 460, 10, kFrame, "img_guid9_7");
  add<RVScrollBar>(kFrameAt.x + 5, kFrameAt.y + 10, 640, 440, rows_);
  ready_ = true;
  if (!store_.isNull()) buildRows();
}

void ShopPanel::update(const Value& store) {
  store_ = store;
  if (ready_) buildRows();
}

void ShopPanel::buildRows() {
  // The rows are rebuilt whole, so a repeated answer leaves none of the old ones behind.
  rows_->disposeChildren();
  int i = 0;
  for (const Value& good : store_["store"]) {
    const auto row = rows_->addAt<ShopItem>({0, kRowPitch * i++}, true);
    row->initPanel(sheet_, good, [this](ShopItem& tapped) { exchange(tapped); });
  }
}

void ShopPanel::exchange(ShopItem& row) {
  // The limit is counted from the last answer kept, so it moves when update brings a new one.
  if (exchangedCount(store_) >= kMostExchanges) {
    return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kLimitReached));
  }
  const Value& price = row.data()["need_matter"];
  if (price["type"].toString() != kFavourite) {
    return AnimalValleyScene::getInstance().sendExchange(row.data()["goods_id"].toInt(), {});
  }
  // An earlier panel goes first: SelectPanel::dispose empties the shared picks and, run later,
  // would wipe those made in the new panel.
  closeSelectPanel();
  const auto panel = make<SelectPanel>(true);
  selectPanel = panel;
  panel->initPanel(sheet_, store_, price["id"].toInt(), row);
}

void ShopPanel::closeSelectPanel() {
  if (const auto panel = selectPanel.lock()) panel->close();
  selectPanel = nullptr;
}

void ShopPanel::dispose() {
  // The picking panel has a dialog of its own, so it is closed separately from this one.
  closeSelectPanel();
  RSprite::dispose();
  if (const auto dialog = dialog_.lock()) dialog->forceClose();
  dialog_ = nullptr;
  sheet_ = nullptr;
  store_ = Value();
  rows_ = nullptr;
  ready_ = false;
  AnimalValleyScene::getInstance().shopPanel = nullptr;
}
