/*
 * Draws one offer and carries its purchase from the button to the reply. The constructor places
 * empty pieces, update() fills them from an offer, and buy() asks for the gold, sends the sale's
 * id and, on a good reply, sets the new balance, shows the award and refreshes the button. The
 * stored offer is what the question and the button's state are taken from.
 */
#include "view/ui/sign/SignSaleCard.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/PAssetsTF.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/RTextField.h"

namespace {

constexpr uint32_t kBuyQuestion = 28001;
constexpr uint32_t kInk = 0x530E06;
constexpr int kMaxCount = 999;
// A longer name that its room cannot hold, even set smaller, shows its first five characters and "...": a count meant
// for wide letters, which cut "Jade Charm Set" to "Jade ...".
constexpr int kLongestName = 6;
constexpr double kNameSize = 24;

}  // namespace

SignSaleCard::SignSaleCard(double x, double y, const Ref<CBigImages>& sheet, const Layout& layout) : RSprite(true) {
  setPosition(x, y);
  icon_ = addAt<ItemDropDataBox>(layout.icon, std::nullopt, 0, 0, 5);
  name_ = addLabel(layout.name, "", {.color = kInk, .size = kNameSize, .width = layout.nameRoom});
  price_ = addAt<PAssetsTF>(layout.price, UserDataManager::TYPE_GOLD, 0);
  button_ = addAt<PBmpButton>(layout.button, sheet, "btn_qianggou_", [this] { buy(); });
  // The button stays off until update() brings an offer that can be bought.
  button_->setEnabled(false);
}

void SignSaleCard::update(const InfoSignSale& offer) {
  offer_ = offer;
  hasOffer_ = true;
  if (!offer.drop.empty()) {
    icon_->updateData(offer.drop.front());
    // A drop of 1500 shows 999, and a single piece gets no number.
    const auto count = std::min<int64_t>(offer.drop.front().num, kMaxCount);
    if (count >= 2) icon_->showOwnNum(count);
  }
  // The label sets a name too long for its room smaller, down to the readable size.
  name_->setText(
      RTextField::nameWithin(offer.name, kLongestName, name_->shrinkWidth(), kNameSize, TextField::kReadableSize));
  price_->update(offer.price);
  setBuyEnabled(offer.can_buy);
}

// Subclasses use it too: CuXiao switches the button off when its countdown ends.
void SignSaleCard::setBuyEnabled(bool enabled) { button_->setEnabled(enabled); }

void SignSaleCard::buy() {
  if (!hasOffer_) return;
  const std::string message = ConfigManager::areaLan == kAreaVietnam ? "" : Lan::t(kBuyQuestion, offer_.name);
  // The id is copied at the press, so an update() while the question is open does not change which
  // sale is sent.
  const int saleId = offer_.sale_id;
  RAlert::showGold(message, offer_.price, guard([this, saleId] {
                     PHPServer::getInstance().sendData(
                         SERVICE_SIGN_BUY, {playerId(), saleId}, {.success = [done = guard([this] {
                                                                                // Only this part touches the card, so it alone goes
                                                                                // through guard; the balance and the pop-up below
                                                                                // use no member of the card.
                                                                                offer_.bought();
                                                                                setBuyEnabled(offer_.can_buy);
                                                                              })](const Value& content) {
                           // A null or empty reply changes neither the balance nor the offer.
                           if (content.isNull() || content.empty()) return;
                           UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD,
                                                                       content["gold_balance"].toInt());
                           if (content.has("award")) CAwardShow::show(DropList(content["award"]));
                           done();
                         }});
                   }),
                   kRememberKey);
}
