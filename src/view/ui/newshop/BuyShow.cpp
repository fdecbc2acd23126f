#include "view/ui/newshop/BuyShow.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/message/RCircleLoading.h"

namespace {

constexpr int kIconKind = 4;
constexpr int kBoughtText = 26005;
constexpr uint32_t kInk = 0x530E06;

Ref<DisplayObject> iconOf(const GoldStoreOffer& offer) {
  const auto drop = offer.first();
  if (offer.show_type == GoldStoreOffer::kEquipment && drop) {
    const auto icon = make<ItemMatterIDBox>(drop->id, 0, 0, kIconKind);
    icon->openTips();
    return icon;
  }
  return make<ItemDropDataBox>(drop, 0, 0, kIconKind);
}

// Runs whenever the answer comes, also after the dialog has closed.
void bought(const Value& content) {
  RCircleLoading::close();
  RAlert::floatMsgArray({Lan::t(
      kBoughtText, concat(RTools::changeToHtmlTxt(content["name"].toString()), " X ", content["num"].toInt()))});
  UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
}

}  // namespace

BuyShow::BuyShow(const GoldStoreOffer& offer)
    : Buy(iconOf(offer), RTools::changeToHtmlTxt(offer.name), kInk, offer.new_price, [id = offer.item_id](int count) {
        RCircleLoading::showAlpha();
        PHPServer::getInstance().sendData(SERVICE_GOLD_STORE_BUY, {playerId(), id, count},
                                          {.success = bought, .noticeError = RCircleLoading::close});
      }) {}
