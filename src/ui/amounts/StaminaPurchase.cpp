/*
 * Buys stamina in two server calls: the reply to the first brings the price and opens the gold
 * question, and a yes sends the second, whose reply updates the wallet.
 */
#include "ui/amounts/StaminaPurchase.h"

#include "core/Lan.h"
#include "model/Wallet.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"

namespace {

constexpr char SERVICE_GET_COST_GOLD[] = "GuanqiaService.getCostGold";
constexpr char SERVICE_BUY_PHYSICAL[] = "GuanqiaService.buyPhysical";

// Both fields are set as whole balances, not added to the old ones.
void book(const Value& content) {
  Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold"]);
  Wallet::setBalance(UserDataManager::TYPE_PHYSICAL, content["physical"]);
}

void buy() { PHPServer::getInstance().sendData(SERVICE_BUY_PHYSICAL, {playerId()}, {.success = book}); }

}  // namespace

void StaminaPurchase::offer(uint32_t question, const std::string& dontAskKey) {
  // Captures copies, since the reply can come after offer() has returned and its reference
  // parameters are gone.
  const auto confirm = [=](const Value& price) {
    RAlert::showGold(Lan::t(question, price["physical"].toInt()), price["need_gold"].toInt(), buy, dontAskKey);
  };
  PHPServer::getInstance().sendData(SERVICE_GET_COST_GOLD, {playerId()}, {.success = confirm});
}
