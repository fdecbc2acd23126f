/*
 * Drives the tab panel from one table that ties each tab type to its request and its maker. onShow
 * loads the sheet, build fills the tab bar and opens the first page, onTabChange swaps the page
 * and sends its request, and callBack hands the answer to the page. currTab_ is a bare pointer to
 * the object that currTabView_ holds, so both must be set and cleared together.
 */
#include "view/ui/luckyWheel/LuckyWheelUI.h"

#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/luckyWheel/TabPacket.h"
#include "view/ui/luckyWheel/TabRank.h"
#include "view/ui/luckyWheel/TabShop.h"
#include "view/ui/luckyWheel/TabWheel.h"

namespace {

constexpr Point kBottomStrip{0, 607};
constexpr double kTabX = 10, kTabPitch = 190, kTabY = 5;

struct TabKind {
  const char* type;
  const char* request;
  Ref<RSprite> (*make)(RSprite& holder, ITab*& tab);
};

// T has to be both an RSprite and an ITab: the same object is returned as the view and handed out
// as the page.
template <class T>
Ref<RSprite> makeTab(RSprite& holder, ITab*& tab) {
  const auto made = holder.add<T>();
  tab = made.get();
  return made;
}

constexpr TabKind kTabs[] = {
    {LuckyWheelUI::kTabLucky, LuckyWheelUI::ROULETTESERVICE_XYROULETTE, makeTab<TabWheel>},
    {LuckyWheelUI::kTabShop, LuckyWheelUI::GOODSSERVICE_ROULETTESHOP, makeTab<luckyWheel::TabShop>},
    {LuckyWheelUI::kTabRank, LuckyWheelUI::ROULETTESERVICE_TOPPAGE, makeTab<TabRank>},
    {LuckyWheelUI::kTabPacket, LuckyWheelUI::ROULETTESERVICE_BAG, makeTab<TabPacket>},
};

// Gives null for an unknown type, including the empty one that stands for no open tab.
const TabKind* kindOf(const std::string& type) {
  for (const TabKind& kind : kTabs)
    if (type == kind.type) return &kind;
  return nullptr;
}

}  // namespace

void LuckyWheelUI::onShow(const Value& data) {
  initUI();
  _isAllFeatures = data["isAllFeatures"].toBool();
  loadSheet("assets/images/ui/luckywheel/1", [this] { build(); });
}

void LuckyWheelUI::build() {
  _tabHolder = make<RSprite>(true);
  addImage(kBottomStrip, "assets/images/ui/luckywheel/other/mrdown");
  _tabList = make<RTabListPanel>([this](const std::string& type) { onTabChange(type); });
  double x = kTabX;
  for (const TabKind& kind : kTabs) {
    if (_isAllFeatures && kind.type == std::string(kTabLucky)) continue;
    // The picture ending in 1 is the chosen tab's, the one ending in 2 the others'.
    _tabList->addTabBitmapData(sheet_->getBitmapData(concat(kind.type, "2")),
                               sheet_->getBitmapData(concat(kind.type, "1")), kind.type, x, kTabY);
    // Advances only for tabs that are added, so the bar closes up: without the wheel, the shop
    // stands at 10, the ranking at 200 and the bag at 390.
    x += kTabPitch;
  }
  onTabChange(_isAllFeatures ? kTabRank : kTabLucky);
  addChild(_tabList);
  addChild(_tabHolder);
  raiseButtons();
}

// Choosing the open tab again rebuilds it and asks anew. An unknown type still takes the old page
// down and leaves none.
void LuckyWheelUI::onTabChange(const std::string& type) {
  if (currTabView_) currTabView_->dispose();
  currTabView_ = nullptr;
  currTab_ = nullptr;
  currType_.clear();
  const TabKind* kind = kindOf(type);
  if (!kind || !_tabHolder) return;
  _tabList->selectTabType(type);
  currTabView_ = kind->make(*_tabHolder, currTab_);
  currType_ = type;
  PHPServer::getInstance().sendData(
      kind->request, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void LuckyWheelUI::callBack(const std::string& command, const Value& content) {
  const TabKind* kind = kindOf(currType_);
  // Drops answers that come too late: if the player moves from shop to ranking before the shop's
  // answer arrives, its command no longer matches the open tab's request.
  if (!currTab_ || !kind || command != kind->request || content.isNull() || content.isUndefined()) return;
  currTab_->bindData(content);
}

// The instance is a singleton that can be shown again, so its state returns to the starting
// values.
void LuckyWheelUI::dispose() {
  BasicUI::dispose();
  _tabList = nullptr;
  _tabHolder = nullptr;
  currTabView_ = nullptr;
  currTab_ = nullptr;
  currType_.clear();
  _isAllFeatures = false;
}
