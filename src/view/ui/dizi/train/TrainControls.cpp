/*
 * Draws the payment tabs, the price, the player's balance and the button, while the owning page
 * decides what a tab costs and what the button does. A tab change calls the owner back; the owner
 * reads tab and answers with setPrice, which stores the price and redraws. USER_UPDATE_EVENT leads
 * to the same redraw, so the balance and the colour of the price follow the player's data without
 * the owner's help.
 */
#include "view/ui/dizi/train/TrainControls.h"

#include <map>

#include "core/ColorManager.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/alert/OneKeyUseAlert.h"
#include "ui/amounts/PAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/train/ITrainTab.h"

namespace {

constexpr int kTabPitch = 114;
constexpr int kTabsY = 36;
constexpr Point kCostAt{70, 126};
constexpr Point kHeldAt{70, 178};
constexpr Point kAmountShift{90, -2};
constexpr Point kButtonAt{110, 250};

int chooserResource(const std::string& currency) {
  static const std::map<std::string, int> kResources = {
      {UserDataManager::TYPE_SOCIAL, LfRtBotPanel::kSocial},
      {UserDataManager::TYPE_WUHUN, LfRtBotPanel::kMartialSouls},
      {UserDataManager::TYPE_XIAHUN_GREEN, LfRtBotPanel::kGreenSouls},
      {UserDataManager::TYPE_XIAHUN_BLUE, LfRtBotPanel::kBlueSouls},
      {UserDataManager::TYPE_XIAHUN_PURPLE, LfRtBotPanel::kPurpleSouls},
      {UserDataManager::TYPE_XIAHUN_ORANGE, LfRtBotPanel::kOrangeSouls},
      {UserDataManager::TYPE_XIAHUN_RED, LfRtBotPanel::kRedSouls}};
  // A currency that is not in the map, gold itself among them, is shown as gold.
  const auto found = kResources.find(currency);
  return found == kResources.end() ? LfRtBotPanel::kGold : found->second;
}

}  // namespace

bool TrainPrice::isGold() const { return currency == UserDataManager::TYPE_GOLD; }

void TrainPrice::askCount(int lowest, int most, const std::string& titlePicture,
                          std::function<void(int)> onConfirm) const {
  // The amount is the price of a single use, and held is the balance at the moment of asking. The
  // chooser starts at the lowest count.
  make<OneKeyUseAlert>(OneKeyUseOptions{.maximum = most,
                                        .unitPrice = double(amount),
                                        .resource = chooserResource(currency),
                                        .held = UserDataManager::getInstance().getSingle(currency),
                                        .onConfirm = std::move(onConfirm),
                                        .title = concat("assets/images/img/youhua/", titlePicture, ".png"),
                                        .start = lowest});
}

TrainControls::TrainControls(const std::vector<std::string>& tabKeys, const std::string& buttonKey, Action onTabChange,
                             Action onButton)
    : RSprite(true) {
  // Centres the row and moves it 3 to the right: three tabs take 342 of the 370, so they start at
  // 28 / 2 + 3 = 17, and two tabs start at 74.
  const Point tabsAt{(ITrainTab::kSize.width - kTabPitch * std::ssize(tabKeys)) / 2 + 3, kTabsY};
  tabs_ = addAt<RTabListPanel>(tabsAt, [onTabChange = std::move(onTabChange)](const std::string&) { onTabChange(); });
  for (int index = 0; const std::string& key : tabKeys)
    tabs_->addSheetTab(diziSheet(), concat("train/pay_", key, "_"), key, index++ * kTabPitch, 0);
  // There must be at least one key, since at throws on an empty list.
  tabs_->selectTabType(tabKeys.at(0));

  const auto addAmount = [this](Point at, const char* label) {
    addPicture(at, diziSheet(), label);
    // Gold is only the starting type; setPrice replaces it once there is a currency.
    return addAt<PAssetsTF>(at + kAmountShift, UserDataManager::TYPE_GOLD, 0, 0, 0, PAssetsTF::NUM_TEXT);
  };
  cost_ = addAmount(kCostAt, "train/img_cost");
  held_ = addAmount(kHeldAt, "train/img_hold");
  held_->setTextColor(ColorManager::TXT_COLOR_BLACK);
  button_ = addAt<PBmpButton>(kButtonAt, diziSheet(), concat("train/btn_", buttonKey, "_"), std::move(onButton));

  listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT, [this] { redraw(); });
  redraw();
}

const std::string& TrainControls::tab() const { return tabs_->type(); }

void TrainControls::setPrice(TrainPrice price) {
  price_ = std::move(price);
  // A price without a currency keeps the icons of the last one, but its amount is still drawn.
  if (!price_.currency.empty()) {
    cost_->setAssetsType(price_.currency);
    held_->setAssetsType(price_.currency);
  }
  redraw();
}

void TrainControls::redraw() {
  const double balance = UserDataManager::getInstance().getSingle(price_.currency);
  cost_->update(price_.amount);
  held_->update(balance);
  // Holding exactly the price is enough: at a price of 500, a balance of 500 gives green and 499
  // gives red.
  cost_->setTextColor(balance < price_.amount ? ColorManager::TXT_COLOR_RED : ColorManager::TXT_COLOR_GREEN);
}
