// Books what an answer says of the player's balances, in whole units. `type` is one of UserDataManager's type keys:
//
//   Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold_balance"]);
//   Wallet::pay(UserDataManager::TYPE_SILVER, content["cost_silver"]);
#pragma once

#include "model/UserDataManager.h"

namespace Wallet {

// An answer that leaves the balance out has not emptied it: null changes nothing.
void setBalance(std::string_view type, const Value& balance);
void pay(std::string_view type, const Value& amount);
void earn(std::string_view type, const Value& amount);

}  // namespace Wallet
