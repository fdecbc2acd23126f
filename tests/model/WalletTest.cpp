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
