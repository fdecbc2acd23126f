#include "sdk/receipts/GoldOtherPMManager.h"

#include "model/UserDataManager.h"
#include "server/PHPServer.h"

namespace {

constexpr Duration kLaterCalls[] = {5min, 6min, 7min, 8min, 9min, 14min, 15min};

void refresh() {
  // The empty handlers keep the answer from the open screens, and a refusal from the player.
  PHPServer::getInstance().sendData("StoreService.palmoChargeRefresh", {playerId()},
                                    {.success = [] {}, .error = [] {}});
}

}  // namespace

void GoldOtherPMManager::play() {
  stop();
  refresh();
  for (const Duration delay : kLaterCalls) after(delay, refresh);
}
