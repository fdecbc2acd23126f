// Books what an answer says of the player's balances, in whole units. `type` is one of UserDataManager's type keys:
//
//   Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold_balance"]);
//   Wallet::pay(UserDataManager::TYPE_SILVER, content["cost_silver"]);
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"

namespace Wallet {

// An answer that leaves the balance out has not emptied it: null changes nothing.
void setBalance(std::string_view type, const Value& balance);
void pay(std::string_view type, const Value& amount);
void earn(std::string_view type, const Value& amount);

// The fields in which an answer gives what something cost, and the balance that each comes off.
struct CostField {
  const char* field;
  const char* type;
};
inline constexpr CostField kCostFields[] = {{"cost_gold", UserDataManager::TYPE_GOLD},
                                            {"cost_silver", UserDataManager::TYPE_SILVER},
                                            {"cost_wuhun", UserDataManager::TYPE_WUHUN},
                                            {"cost_socialexp", UserDataManager::TYPE_SOCIAL},
                                            {"cost_credit", UserDataManager::TYPE_CREDIT}};
// Pays each cost of those fields that the answer gives.
void payCosts(const Value& answer);

// Held by a screen that credits what the server has booked already only once its animation has played, as a fight's
// result credits the fight's award. While one is held the heartbeat leaves the balances as they are: its figures
// hold the award already, and the screen's credit would book it a second time. The next beat brings them.
class CreditHold {
 public:
  CreditHold();
  ~CreditHold();
  CreditHold(const CreditHold&) = delete;
  CreditHold& operator=(const CreditHold&) = delete;
};
bool creditsHeld();

// Held from the answer that booked an award until the pop-up that credits it shows, where an animation comes between
// and other answers may set the balances meanwhile, as a flipped card's award while the cards turn. Holds the
// heartbeat's balances as CreditHold does.
class AwardOwed : public CreditHold {
 public:
  explicit AwardOwed(const DropList& award);
  ~AwardOwed();

 private:
  std::vector<std::pair<std::string, int64_t>> owed_;
};

}  // namespace Wallet
