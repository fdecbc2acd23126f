#include "model/Wallet.h"

#include <gtest/gtest.h>

TEST(WalletTest, BooksLooseNumbersAndKeepsABalanceThatTheAnswerLeavesOut) {
  constexpr auto kSilver = UserDataManager::TYPE_SILVER;
  const UserDataManager& player = UserDataManager::getInstance();
  const Value answer = Value::object({{"balance", "500"}, {"cost", "120.9"}, {"refund", 20}, {"spent", 0}});

  Wallet::setBalance(kSilver, answer["balance"]);
  Wallet::pay(kSilver, answer["cost"]);
  Wallet::earn(kSilver, answer["refund"]);
  EXPECT_EQ(player.getSingle(kSilver), 400);

  Wallet::setBalance(kSilver, answer["missing"]);
  Wallet::pay(kSilver, answer["missing"]);
  EXPECT_EQ(player.getSingle(kSilver), 400);

  Wallet::setBalance(kSilver, answer["spent"]);
  EXPECT_EQ(player.getSingle(kSilver), 0);
}
