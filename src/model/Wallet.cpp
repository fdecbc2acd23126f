#include "model/Wallet.h"

namespace Wallet {
namespace {

int holds = 0;

}  // namespace

void setBalance(std::string_view type, const Value& balance) {
  if (!balance.isNull()) UserDataManager::getInstance().updateSingle(type, balance.toInt64());
}

void pay(std::string_view type, const Value& amount) {
  UserDataManager::getInstance().updateSingleAdd(type, -1.0 * amount.toInt64());
}

void earn(std::string_view type, const Value& amount) {
  UserDataManager::getInstance().updateSingleAdd(type, amount.toInt64());
}

void payCosts(const Value& answer) {
  for (const auto& [field, type] : kCostFields) {
    if (const Value& amount = answer[field]; amount.toInt64() != 0) pay(type, amount);
  }
}

CreditHold::CreditHold() { ++holds; }
CreditHold::~CreditHold() { --holds; }
bool creditsHeld() { return holds > 0; }

}  // namespace Wallet
