/*
 * Books amounts from server answers on the shared player model and checks the balances that
 * result. Amounts come as text, as numbers or not at all, and an award that is booked but not yet
 * shown must not count twice. `AwardOwed` marks such an award for as long as it is in scope.
 */
#include "model/Wallet.h"

#include <gtest/gtest.h>

TEST(WalletTest, BooksLooseNumbersAndKeepsABalanceThatTheAnswerLeavesOut) {
  constexpr auto kSilver = UserDataManager::TYPE_SILVER;
  const UserDataManager& player = UserDataManager::getInstance();
  const Value answer = Value::object({{"balance", "500"}, {"cost", "120.9"}, {"refund", 20}, {"spent", 0}});

  Wallet::setBalance(kSilver, answer["balance"]);
  // The fraction is dropped before the sum: 500 - 120 + 20 makes 400, where 120.9 would leave
  // 399.1.
  Wallet::pay(kSilver, answer["cost"]);
  Wallet::earn(kSilver, answer["refund"]);
  EXPECT_EQ(player.getSingle(kSilver), 400);

  // An absent amount changes nothing, whereas the explicit 0 below empties the balance.
  Wallet::setBalance(kSilver, answer["missing"]);
  Wallet::pay(kSilver, answer["missing"]);
  EXPECT_EQ(player.getSingle(kSilver), 400);

  Wallet::setBalance(kSilver, answer["spent"]);
  EXPECT_EQ(player.getSingle(kSilver), 0);
}

TEST(WalletTest, PaysEachCostFieldFromItsOwnBalance) {
  UserDataManager& player = UserDataManager::getInstance();
  for (const auto& [field, type] : Wallet::kCostFields) player.updateSingle(type, 1000);

  Wallet::payCosts(Value::object(
      {{"cost_gold", 10}, {"cost_silver", "20"}, {"cost_wuhun", 30}, {"cost_socialexp", 40}, {"cost_credit", 0}}));

  EXPECT_EQ(player.gold, 990);
  EXPECT_EQ(player.silver, 980);
  EXPECT_EQ(player.wuhunExp, 970);
  EXPECT_EQ(player.socialExp, 960);
  EXPECT_EQ(player.credit, 1000);
}

// A flipped card's award is booked by its answer and credited by its pop-up once the cards have turned; a purchase
// answered in between sets the gold to a balance that holds the award already.
TEST(WalletTest, ABalanceSetWhileAnAwardIsOwedLeavesItForItsCredit) {
  constexpr auto kGold = UserDataManager::TYPE_GOLD;
  UserDataManager& player = UserDataManager::getInstance();
  player.updateSingle(kGold, 1000);
  const DropList award{{DropRecord::kUser, 99, 10}, {DropRecord::kUser, 1, 500}};
  const double silver = player.getSingle(UserDataManager::TYPE_SILVER);
  {
    Wallet::AwardOwed owed(award);
    EXPECT_TRUE(Wallet::creditsHeld());
    // The server's 890 holds the owed 10 already, so 880 is stored until the credit arrives.
    // Payments are not adjusted, so 5 more leave 875.
    Wallet::setBalance(kGold, Value(890));  // 1000 + 10 - 120 on the server
    EXPECT_EQ(player.gold, 880);
    Wallet::pay(kGold, Value(5));
    EXPECT_EQ(player.gold, 875);
  }
  EXPECT_FALSE(Wallet::creditsHeld());
  Wallet::earn(kGold, Value(10));  // the pop-up's credit
  EXPECT_EQ(player.gold, 885);
  EXPECT_EQ(player.getSingle(UserDataManager::TYPE_SILVER), silver);
  // With nothing owed any more, a balance is taken as it is, and it agrees with what the credit
  // made of the model.
  Wallet::setBalance(kGold, Value(885));
  EXPECT_EQ(player.gold, 885);
}
