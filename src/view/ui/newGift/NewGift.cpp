/*
 * Checks a resource against the gift table, asks the server for an offer and leads the player
 * through buying or declining it. Control runs from send to showOffer, then through the dialog's
 * buttons to ok or cancel, and after a purchase to bought. The singleton holds one offer, one
 * dialog and one handler at a time, and dispose lets go of the offer and the dialog. The field
 * other gates it: a login answer sets it, and showing an offer clears it.
 */
#include "view/ui/newGift/NewGift.h"

#include <cmath>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/shop/DayGifTTb.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "view/ui/newGift/NewGiftBuyVO.h"
#include "view/ui/newGift/NewGiftContent.h"
#include "view/ui/newGift/NewGiftVO.h"

namespace {

constexpr char kOfferService[] = "DayGiftService.newGift";
constexpr char kBuyService[] = "DayGiftService.buy";
constexpr char kTitle[] = "assets/images/ui/newGift/title_1.png";
constexpr Point kTitleOffset{20, 0};
constexpr Size kDialog{850, 584};
constexpr int kBuyText = 500035;
constexpr int kCancelText = 500039;
constexpr char kNameColor[] = "#ff6204";
constexpr char kDontAskKey[] = "newGiftBuy";

// The resource that rows of a type test; none for a type that names none.
std::optional<double> amountOf(int type, const PlayerState& player) {
  switch (type) {
    case NewGift::TYPE_2: return player.physical;
    case NewGift::TYPE_3: return player.silver;
    case NewGift::TYPE_4: return player.wuhunExp;
    case NewGift::TYPE_5: return player.socialExp;
    case NewGift::TYPE_6: return player.xiahunRed;
    default: return std::nullopt;
  }
}

}  // namespace

const DayGifTTb* NewGift::firstFitting(const std::vector<Ref<DayGifTTb>>& rows, const PlayerState& player,
                                       double amount) {
  const double whole = std::trunc(amount);
  for (const auto& row : rows) {
    if (player.gold >= row->cost_value && row->min_level <= player.level && player.level <= row->max_level &&
        player.vipLevel >= row->vip_level && whole <= row->happen_num)
      return row.get();
  }
  return nullptr;
}

// An answer without day_gift leaves the earlier setting as it was.
void NewGift::updata(const Value& loginAnswer) {
  if (loginAnswer.has("day_gift")) other = loginAnswer["day_gift"]["other"].toInt();
}

// The handler is replaced even when no offer follows. TYPE_1 names no resource, so it ends at the
// first check. The local table test spares the server a request that no row could satisfy.
void NewGift::send(int type, BoughtHandler onBought) {
  onBought_ = std::move(onBought);
  const UserDataManager& player = UserDataManager::getInstance();
  const auto amount = amountOf(type, player);
  if (!amount || other == 0) return;
  const auto rows = TbResourceManager::getTbS<DayGifTTb>(type);
  if (rows.empty() || !firstFitting(rows, player, *amount)) return;
  RCircleLoading::send(kOfferService, {playerId(), type},
                       {.success = [this](const Value& content) { showOffer(content); }});
}

void NewGift::showOffer(const Value& content) {
  const auto offer = make<NewGiftVO>(content);
  if (!offer->has()) return;
  offer_ = offer;
  const auto dialog = PAlertPanel::showUIPanel(make<NewGiftContent>(
                                                   offer, [this] { ok(); }, [this] { cancel(); }),
                                               kDialog.width, kDialog.height,
                                               {.close = false, .background = "img_guid9", .open = false});
  dialog_ = dialog;
  // Cleared only once an offer is really shown: an empty answer leaves later sends free to ask
  // again.
  other = 0;
  // The dialog was made unopened and appears only when its title has loaded. The member keeps the
  // bitmap alive until then, and the callback lets it go.
  title_ = make<PSwfBitmap>(kTitle, 0, 0, [this, dialog](PSwfBitmap& title) {
    dialog->setTitle(&title, kTitleOffset);
    dialog->autoShow();
    title_ = nullptr;
  });
}

void NewGift::ok() {
  if (!offer_) return;
  const auto row = offer_->dayGifTTb();
  // Taken by value, because dispose drops the offer before the purchase is answered.
  const int id = offer_->id;
  const auto buy = [this, id] {
    // The reply carries its own copy of the handler, since another send may replace onBought_
    // before it arrives.
    RCircleLoading::send(kBuyService, {playerId(), id}, {.success = [this, onBought = onBought_](const Value& content) {
                           bought(content, onBought);
                         }});
    if (const auto dialog = dialog_.lock()) dialog->close();
    dispose();
  };
  RAlert::showGold(Lan::t(kBuyText, kNameColor, row ? row->name : ""), row ? row->cost_value : 0, buy, kDontAskKey);
}

void NewGift::cancel() {
  RAlert::confirm(Lan::t(kCancelText), [this] {
    if (const auto dialog = dialog_.lock()) dialog->close();
    dispose();
    onBought_ = nullptr;
  });
}

void NewGift::bought(const Value& content, const BoughtHandler& onBought) {
  UserDataManager& player = UserDataManager::getInstance();
  // The local balance is lowered by the cost that the server reports, not by the price in the
  // table.
  player.updateSingle(UserDataManager::TYPE_GOLD, player.gold - content["cost_gold"].toNumber());
  lastPurchase_ = make<NewGiftBuyVO>(content);
  CAwardShow::show(lastPurchase_->award);
  if (onBought) onBought(*lastPurchase_);
}

void NewGift::dispose() {
  if (offer_) offer_->dispose();
  offer_ = nullptr;
  if (lastPurchase_) lastPurchase_->dispose();
  dialog_ = nullptr;
  title_ = nullptr;
}
