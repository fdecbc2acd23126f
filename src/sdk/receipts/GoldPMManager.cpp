/*
 * Sends one receipt a visit with the player's id and the device's data, and plans the next visit
 * once the answer or the failure is in.
 */
#include "sdk/receipts/GoldPMManager.h"

#include "core/ConfigManager.h"
#include "core/channel/ChainAdSdkManager.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"

namespace {

constexpr Duration kPace = 60s;
constexpr int kMostVisits = 20;
constexpr int kCreditDelayed = 1;

}  // namespace

void GoldPMManager::visit(const Value& entry) {
  const auto goOn = [this] { visitAfter(kPace); };
  // The count lives in memory, so a restart gives a receipt a full set of visits again.
  if (countVisit(idOf(entry)) >= kMostVisits) {
    del(idOf(entry));
    return goOn();
  }
  const auto confirmed = [this, goOn](const Value& answer) {
    // The answer's own id decides what goes. If it matches no entry, the receipt stays and is sent
    // again.
    del(answer["transaction_id"].toString());
    if (answer["status"].toInt() == kCreditDelayed) RAlert::show("充值成功,但是会延迟到账,请稍后刷新");
    goOn();
  };
  const Value device = ChainAdSdkManager::SDKManager->getInfo("");
  PHPServer::getInstance().sendData("StoreService.chargePalmo",
                                    {playerId(), entry[0], entry[1], device["DeviceType"], device["DeviceVersion"],
                                     device["MAC"], device["uuid"], ConfigManager::appUser},
                                    {.success = guard(confirmed), .error = guard(goOn)});
}
