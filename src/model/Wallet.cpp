/*
 * Turns the amounts in an answer into changes of UserDataManager's balances: a balance replaces, a
 * cost is subtracted, an award is added. Two guards work by lifetime: a shared count tells whether
 * a hold exists, and an owed award is entered on construction and withdrawn on destruction.
 */
#include "model/Wallet.h"

#include "model/drop/RGetDropItem.h"

namespace Wallet {
namespace {

// A count rather than a flag, so that holds may overlap: with two alive, destroying one leaves 1
// and creditsHeld() stays true.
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

AwardOwed::AwardOwed(const DropList& award) {
  for (const DropRecord& drop : award) {
    // Drops without a reward or with an amount of 0 are left out, so owed_ lists exactly what the
    // destructor has to withdraw.
    if (const auto reward = RGetDropItem::getDropItem(drop); reward && reward->num != 0)
      owed_.emplace_back(reward->type, reward->num);
  }
  for (const auto& [type, amount] : owed_) UserDataManager::getInstance().owe(type, amount);
}

// Runs before the base destructor, so the debt is withdrawn while the hold still counts.
AwardOwed::~AwardOwed() {
  for (const auto& [type, amount] : owed_) UserDataManager::getInstance().owe(type, -amount);
}

}  // namespace Wallet
