/*
 * Runs the heartbeat on a clock the tests move by hand and checks when it beats, which flag each
 * beat sends and what its answers change in UserDataManager. Starting beats at once and then each
 * minute until stop(). Balances and badges come in the same answer but follow different rules, and
 * a Wallet::CreditHold stops only the balances.
 */
#include "model/Heartbeat.h"

#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "support/StandinTest.h"

using HeartbeatTest = StandinTest;

TEST_F(HeartbeatTest, BeatsEveryMinuteFlagsEachFifthAndAppliesTheAnswers) {
  UserDataManager& player = UserDataManager::getInstance();
  player.uid = server.playerId();
  // The first beat gets garbage and the second, a minute later, the queued answer, so a failed
  // beat must not end the series.
  server.failNext(Heartbeat::REFRESH, standin::Fault::kGarbage);
  server.answerNext(Heartbeat::REFRESH, json("{result: 0, content: {gold: 1, tips: {num: {free_yunyou: 2}}}}"));
  const auto heartbeat = make<Heartbeat>();
  heartbeat->statr();
  Loop::advance(61s);
  EXPECT_EQ(player.gold, 0) << "balances count only beside the action points";
  EXPECT_EQ(player.infoTips.free_yunyou, 2);

  Loop::advance(4min);
  EXPECT_GT(player.gold, 1);
  heartbeat->stop();
  Loop::advance(2min);
  heartbeat->statr();
  Loop::settle();
  std::string flags;
  for (const Value& args : sent(Heartbeat::REFRESH)) flags += concat(args[1]);
  // Six beats fall at minutes 0 to 5, the fifth with the flag. The two minutes after stop() add
  // none, and the restart adds the seventh.
  EXPECT_EQ(flags, "0000100");
}

TEST_F(HeartbeatTest, LeavesTheBalancesWhileAScreenHoldsBackACredit) {
  UserDataManager& player = UserDataManager::getInstance();
  player.uid = server.playerId();
  player.updateSingle(UserDataManager::TYPE_SILVER, 1000);
  const auto answer = json("{result: 0, content: {physical: 100, silver: 2600, tips: {num: {free_yunyou: 3}}}}");
  const auto heartbeat = make<Heartbeat>();
  {
    // A fight's result is yet to credit the 1600 that the server has booked: the beat's 2600 would count it twice.
    const Wallet::CreditHold hold;
    server.answerNext(Heartbeat::REFRESH, answer);
    heartbeat->statr();
    Loop::settle();
    EXPECT_EQ(player.silver, 1000);
    EXPECT_EQ(player.infoTips.free_yunyou, 3) << "the badges are no balance";
  }
  // The same answer counts now, because the hold ended with its block.
  server.answerNext(Heartbeat::REFRESH, answer);
  Loop::advance(61s);
  EXPECT_EQ(player.silver, 2600);
  heartbeat->stop();
}
