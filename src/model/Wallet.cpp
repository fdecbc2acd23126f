#include "model/Wallet.h"

namespace Wallet {

void setBalance(std::string_view type, const Value& balance) {
  if (!balance.isNull()) UserDataManager::getInstance().updateSingle(type, balance.toNumber());
}

void pay(std::string_view type, const Value& amount) {
  UserDataManager::getInstance().updateSingleAdd(type, -amount.toNumber());
}

void earn(std::string_view type, const Value& amount) {
  UserDataManager::getInstance().updateSingleAdd(type, amount.toNumber());
}

}  // namespace Wallet
