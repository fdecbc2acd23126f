/*
 * Opens the gold store, asks the server for the whole list of offers and shows them one tab at a
 * time. onShow starts loading the picture sheet, and build, run from that load's callback, lays
 * out tabs and grid and then sends the request. The answer fills list_, from which showTab copies
 * the offers of one tab into the grid. Until then list_ is unset and choosing a tab draws nothing.
 */
#include "view/ui/newshop/NewShopUI.h"

#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/ui/newshop/ItemShow.h"

namespace {

struct Tab {
  const char* key;
  const char* up;
  const char* down;
};
constexpr Tab kTabs[] = {{"type_1", "稀有标签按钮02", "稀有标签按钮01"},
                         {"type_2", "珍品标签按钮02", "珍品标签按钮01"},
                         {"type_3", "打折标签按钮02", "打折标签按钮01"}};
constexpr double kTabX = 12;
constexpr double kFirstTabY = 146;
constexpr double kTabPitch = 119;
constexpr Point kGrid{112, 132};
constexpr PageLayout kPage{3, 1, {282, 401}, {828, 405}};

}  // namespace

void NewShopUI::onShow(const Value& data) {
  initUI();
  jump_ = InfoSystemJump::fromData(data);
  bigImages = CBigImages::open(*this, "assets/images/ui/newShop/1", [this] { build(); });
}

void NewShopUI::build() {
  addChild(getD("title_shop"))->centerOn({size.width / 2, 44});
  addImage({96, 124}, "assets/images/img/ui_bg_panel");
  // Over the goods' panel, whose top edge runs under the amount's lower part.
  add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, 0x530E06, 700, 84);
  tabs_ = add<RTabListPanel>([this](const std::string& tab) { showTab(tab); });
  for (int i = 0; i < 3; ++i)
    tabs_->addTabBitmapData(getB(kTabs[i].up), getB(kTabs[i].down), kTabs[i].key, kTabX, kFirstTabY + kTabPitch * i);
  // The grid does not exist yet. If this selection calls showTab, the unset list_ makes it return
  // before grid_ is touched.
  tabs_->selectTabType(kTabs[0].key);
  grid_ = addAt<RPageMovePanel<newshop::ItemShow>>(kGrid, kPage);
  grid_->openPageText(true);
  raiseButtons();
  PHPServer::getInstance().sendData(SERVICE_GOLD_STORE_LIST, {playerId()},
                                    {.success = guard([this](const Value& content) {
                                       // An empty list is set even when the server offers nothing,
                                       // so showTab can tell an empty store from one still
                                       // waiting.
                                       list_.emplace();
                                       for (const Value& offer : content["list"]) list_->emplace_back(offer);
                                       tabs_->selectTabType(kTabs[0].key);
                                       showTab(kTabs[0].key);
                                     })});
}

void NewShopUI::showTab(const std::string& tab) {
  if (!list_) return;
  std::vector<GoldStoreOffer> shown;
  for (const GoldStoreOffer& offer : *list_) {
    // An offer of type 2 gives "type_2", the key of the second tab; a type without a matching key
    // shows in no tab.
    if (concat("type_", offer.type) == tab) shown.push_back(offer);
  }
  grid_->setData(std::move(shown));
}

Ref<Bitmap> NewShopUI::getD(const std::string& name) { return bigImages->getNewBitmap(name); }
Ref<BitmapData> NewShopUI::getB(const std::string& name) { return bigImages->getBitmapData(name); }

void NewShopUI::onBtnClose() {
  // A store reached by a jump goes back to where the jump came from; otherwise it closes as usual.
  if (jump_ && jump_->from) return SystemJumpManager::jump(jump_->from);
  BasicUI::onBtnClose();
}

void NewShopUI::dispose() {
  BasicUI::dispose();
  bigImages = nullptr;
  list_.reset();
  jump_ = nullptr;
  tabs_ = nullptr;
  grid_ = nullptr;
}
