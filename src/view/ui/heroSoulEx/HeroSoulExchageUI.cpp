/*
 * Shows the shop's offers on two tabs, heroes and items, and sends the purchases. build() makes
 * the tabs and the list, then asks the server for the offers and the soul balances. The offers are
 * kept whole in offers_, and fillList() shows those of the chosen kind. The list slides in once
 * the offers are there and the window is fully shown, whichever comes last.
 */
#include "view/ui/heroSoulEx/HeroSoulExchageUI.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/recruit/InfoSoul.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/scene/recruit/NowRecruitAction.h"
#include "view/ui/heroSoulEx/ListItem.h"

namespace {

constexpr char SERVICE_STORE_EXCHANGE[] = "RecruitService.store";
constexpr char SERVICE_BUY_EXCHANGE[] = "RecruitService.buy";
constexpr char kHeroTab[] = "tab1";
constexpr char kItemTab[] = "tab2";
constexpr int kHeroBoughtText = 9031;
constexpr int kItemBoughtText = 30003;

// Acts on the kind named in the reply. A hero gives only a message; an item also takes its price
// from the local soul balance.
void settle(const SoulOffer& offer, const Value& content) {
  const int kind = content["type"].toInt();
  if (kind == SoulOffer::kHero) RAlert::floatMsg(Lan::t(kHeroBoughtText));
  if (kind != SoulOffer::kItem) return;

  const bool isBlueOrPurple = offer.change_type == Soul::kBlue || offer.change_type == Soul::kPurple;
  // A colour other than blue or purple is charged as orange: 30 blue souls add -30 to blue.
  Soul::add(isBlueOrPurple ? offer.change_type : Soul::kOrange, -1.0 * offer.change_value);
  const auto item = getTb<MatterTb>(content["template_id"].toInt());
  RAlert::floatMsg(concat(Lan::t(kItemBoughtText), item ? item->name() : ""));
}

// The offer is captured by value, since the row that held it may be gone when the reply comes. The
// callback touches no member of the window.
void buy(const SoulOffer& offer) {
  PHPServer::getInstance().sendData(SERVICE_BUY_EXCHANGE, {playerId(), offer.id},
                                    {.success = [offer](const Value& content) { settle(offer, content); }});
}

}  // namespace

void HeroSoulExchageUI::onShow(const Value&) {
  initUI();
  loadSheet("assets/images/ui/HeroSoulExchange/1", [this] { build(); });
}

void HeroSoulExchageUI::showComplete() {
  revealed_ = true;
  // Offers that came early were put in the list without sliding; if they are still to come,
  // fillList() does it.
  if (offers_) list_->slip();
}

// The window is a singleton, so its state must return to the starting values here or the next
// opening would begin with old offers and the last tab.
void HeroSoulExchageUI::dispose() {
  BasicUI::dispose();
  offers_.reset();
  shownKind_ = SoulOffer::kHero;
  revealed_ = false;
  list_ = nullptr;
}

void HeroSoulExchageUI::build() {
  addPicture({}, sheet_, "title")->centerOn({size.width / 2, 44});
  addBalances();
  addImage({76, 130}, "assets/images/img/ui_bg_panel.swf");

  const auto tabs = add<RTabListPanel>([this](const std::string& tab) {
    shownKind_ = tab == kHeroTab ? SoulOffer::kHero : SoulOffer::kItem;
    fillList();
  });
  tabs->addTabBitmapData(sheet_->getBitmapData("btn_dizi2"), sheet_->getBitmapData("btn_dizi1"), kHeroTab, 16, 146);
  tabs->addTabBitmapData(sheet_->getBitmapData("btn_yueli2"), sheet_->getBitmapData("btn_yueli1"), kItemTab, 16, 256);
  // There is no list_ yet. Should this call report the tab, fillList() returns at once because
  // offers_ is still unset.
  tabs->selectTabType(kHeroTab);

  list_ = addAt<RPageMovePanel<ListItem>>({90, 146}, PageLayout{1, 4, {856, 108}, {840, 420}},
                                          [this] { return make<ListItem>(sheet_, buy); });
  list_->openPageText(true, -10);
  raiseButtons();
  // Comes last, because the reply fills list_.
  requestOffers();
}

void HeroSoulExchageUI::addBalances() {
  static constexpr double kY = 84;
  const auto addBalance = [this](const char* key, double x) {
    add<RUserAssetsTF>(key, ColorManager::TXT_COLOR_BLACK, x, kY);
  };
  addBalance(UserDataManager::TYPE_GOLD, 80);
  addBalance(UserDataManager::TYPE_XIAHUN_BLUE, 490);
  addBalance(UserDataManager::TYPE_XIAHUN_PURPLE, 630);
  addBalance(UserDataManager::TYPE_XIAHUN_ORANGE, 770);
}

void HeroSoulExchageUI::requestOffers() {
  const auto showOffers = guard([this](const Value& content) {
    // An empty list still sets offers_, so it counts as a reply that has arrived.
    offers_.emplace(content["list"].begin(), content["list"].end());
    fillList();
  });
  const auto keepSouls = guard([](const Value& content) { InfoSoul(content["resource"]).setBalances(Soul::kOrange); });
  PHPServer& server = PHPServer::getInstance();
  server.sendData(SERVICE_STORE_EXCHANGE, {playerId()}, {.success = showOffers});
  server.sendData(NowRecruitAction::SERVICE_SHUAJIANG_GETINFO, {playerId()}, {.success = keepSouls});
}

void HeroSoulExchageUI::fillList() {
  // A tab pressed before the reply only changes shownKind_; the reply then fills the list for that
  // tab.
  if (!offers_) return;
  // A copy is filtered, so that the other tab's offers stay in offers_.
  std::vector<SoulOffer> shown = *offers_;
  std::erase_if(shown, [this](const SoulOffer& offer) { return offer.recruit_type != shownKind_; });
  list_->setData(std::move(shown));
  if (revealed_) list_->slip();
}
