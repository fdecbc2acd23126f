/*
 * Builds the store dialog: a frame, the two balances with their tooltips, and a paged list of
 * StoreItem cards. The dialog is shown without waiting for the goods, which fill the list when
 * their answer arrives. Purchases are handled entirely by the cards.
 */
#include "view/scene/pagoda/StorePanel.h"

#include "model/UserDataManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/TipsManager.h"
#include "view/scene/pagoda/PagodaScene.h"
#include "view/scene/pagoda/StoreItem.h"

namespace {

constexpr int kWidth = 950, kHeight = 600;
constexpr Point kFrameAt{15, 90};
constexpr Size kFrame{920, 480};
constexpr Point kListAt{45, 100};
// Above the goods' frame, whose top edge the amounts' digits sat on.
constexpr Point kPrestigeAt{60, 34}, kScoreAt{260, 34};
constexpr uint32_t kBalanceColor = 0x530E06;

}  // namespace

StorePanel::StorePanel(bool isMouseEvent) : RSprite(isMouseEvent) {}

void StorePanel::initPanel(Arg<CBigImages> sheet) {
  const auto frame = addAt<PGrid9BasicPanel>(kFrameAt, kFrame.width, kFrame.height, Padding(15));
  frame->init(sheet->getBitmapData("bg_scale9"));
  const auto prestige = addAt<RUserAssetsTF>(kPrestigeAt, UserDataManager::TYPE_PRESTIGE, kBalanceColor);
  const auto score = addAt<RUserAssetsTF>(kScoreAt, UserDataManager::TYPE_SCORE, kBalanceColor);
  TipsManager::getInstance().binding(prestige, PagodaScene::addTipsPrestige);
  TipsManager::getInstance().binding(score, PagodaScene::addTipsScore);
  // The cell size repeats kCell of StoreItem.cpp, so change both together. Three cells take 870 of
  // an 860 view, but the third card's 280 picture ends at 2 * 290 + 280 = 860 and still fits.
  list_ = addAt<RPageMovePanel<StoreItem>>(kListAt, PageLayout{3, 1, {290, 401}, {860, 458}},
                                           [sheet = Ref<CBigImages>(sheet.get())] { return make<StoreItem>(sheet); });
  list_->openPageText(true, -40);
  RCircleLoading::send(SERVICE_GOODS, {playerId()}, {.success = guard([this](const Value& content) {
                                                       std::vector<StoreGoods> goods;
                                                       for (const Value& row : content) {
                                                         // A null entry in the answer gets no card, so the
                                                         // cards after it move up.
                                                         if (!row.isNull()) goods.emplace_back(row);
                                                       }
                                                       list_->setData(std::move(goods));
                                                       list_->slip();
                                                     })});
  // Created closed, so the title is in place before autoShow brings the dialog up.
  const auto dialog = PAlertPanel::showMyPanel("StorePanel", this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet->getBitmap("storeTitle"));
  dialog_ = dialog;
  dialog->autoShow();
}

void StorePanel::dispose() {
  RSprite::dispose();
  list_ = nullptr;
}
