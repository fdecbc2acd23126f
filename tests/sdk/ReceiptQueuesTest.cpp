#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "core/storage/UserFile.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "sdk/receipts/ChainAdGoldPoll.h"
#include "sdk/receipts/GoldLoop.h"
#include "sdk/receipts/GoldOtherPMManager.h"
#include "sdk/receipts/GoldPMManager.h"
#include "sdk/receipts/GoldQ7Manager.h"
#include "sdk/receipts/Receipts.h"
#include "support/StandinTest.h"
#include "support/ToolkitTest.h"

namespace {

constexpr char kAccount[] = "pt_veteran_2_10";

class ReceiptQueues : public ToolkitTest {
 protected:
  ReceiptQueues() {
    logIn();
    ConfigManager::Login_server_pt = "pt_veteran";
    ConfigManager::Login_server_id = "2";
  }

  // Turns each answer from here on into a refusal, result 1, so that entries stay unconfirmed.
  void refuseAll() {
    journey.standin().intercept([](const std::string&, Value& envelope) {
      envelope = json("{result: 1, error_msg: 'no'}");
      return std::nullopt;
    });
  }

  // Counts from the start of the journey, not since the last call; pattern() finds what is new by
  // comparing totals.
  int sends(const std::string& name) {
    Loop::settle();
    return std::ranges::count(journey.standin().traffic(), name, &standin::Exchange::name);
  }

  // For now and each of the following paces, "x" when a request went out and "." when none did.
  std::string pattern(const std::string& name, Duration pace, int steps) {
    std::string marks;
    for (int step = 0; step < steps; ++step) {
      if (step > 0) Loop::advance(pace);
      // The old total is swapped for the new one and compared with it. Several requests within one
      // step still give a single "x".
      marks += std::exchange(seen_, sends(name)) == sends(name) ? '.' : 'x';
    }
    return marks;
  }

  static std::string noticeAddress() { return ConfigManager::settings().paymentUrl + "payment/notice"; }

  // Carries over from one pattern() to the next, so requests made in between show up in the first
  // mark.
  int seen_ = 0;
};

TEST_F(ReceiptQueues, WhatIsOnDiskAtTheLoginRepeatsUntilConfirmed) {
  UserFile::setGoldQ7({json("['r1', 'receipt', 0]")}, kAccount);
  UserFile::setGoldLoop({Value::list({"n1", noticeAddress(), json("{oid: 'n1'}"), 0})}, kAccount);
  run(R"(
    answer StoreService.chargeAndroid {"result": 1, "error_msg": "later"}
    answer /payment/notice "{\"ErrorCode\": 2, \"OID\": \"n1\"}"
    answer /payment/notice "{\"OID\": \"n1\"}")");
  Loop::turn(Receipts::startAfterLogin);
  EXPECT_EQ(pattern("/payment/notice", 4s, 5), "xxx..");
  EXPECT_TRUE(UserFile::getGoldLoop(kAccount).empty());

  // The pattern above took four steps of 4 s. With 43 s more that makes 59 s and no repeat yet;
  // the 2 s after it pass the full minute.
  run(R"(sent StoreService.chargeAndroid [$uid, 10, 2, "314", "receipt"]
    wait 43s
    sent-no StoreService.chargeAndroid
    wait 2s
    sent StoreService.chargeAndroid)");
  EXPECT_TRUE(UserFile::getGoldQ7(kAccount).empty());
}

TEST_F(ReceiptQueues, AnOldStoreReceiptWaitsByItsTriesAndIsGivenUpAfter289) {
  refuseAll();
  UserFile::setGoldQ7({json("['a', '', 3]")}, kAccount);
  ChainAdGoldPoll::instance().start();
  // With 3 tries behind it the receipt first goes out between 90 and 120 s, and then in each step
  // of 30 s.
  EXPECT_EQ(pattern("StoreService.chargeAndroid", 30s, 7), "....xxx");

  UserFile::setGoldQ7({json("['b', '', 288]")}, kAccount);
  ChainAdGoldPoll::instance().start();
  // With 288 tries, 1200 s pass in silence and the send comes by 1230 s. That was try 289, so the
  // receipt is dropped although it was refused.
  EXPECT_EQ(pattern("StoreService.chargeAndroid", 30s, 43), std::string(41, '.') + "x.");
  EXPECT_TRUE(UserFile::getGoldQ7(kAccount).empty());
}

TEST_F(ReceiptQueues, AnExpiredNoticeMakesWayAtOnceAndOnlyReceiptsFollowTheAccount) {
  UserFile::setGoldLoop({Value::list({"old", noticeAddress(), json("{oid: 'old'}"), 43199}),
                         Value::list({"new", noticeAddress(), json("{oid: 'new'}"), 0})},
                        kAccount);
  GoldLoop& notices = GoldLoop::instance();
  // The server changes before the start, yet the notices stored under kAccount are the ones worked
  // off. The receipt added below is stored under server 5.
  ConfigManager::Login_server_id = "5";
  notices.start();
  run("wait 9s\nsent /payment/notice \"oid=new\"\nsent-no /payment/notice");
  EXPECT_TRUE(UserFile::getGoldLoop(kAccount).empty());

  refuseAll();
  ChainAdGoldPoll::instance().add("");
  ChainAdGoldPoll::instance().add("r");
  // The empty receipt is not kept; "r" is, with its first refused try already counted.
  EXPECT_EQ(Value(UserFile::getGoldQ7("pt_veteran_5_10")), json("[['r', '', 1]]"));
}

TEST_F(ReceiptQueues, APublisherReceiptIsSent21TimesARun) {
  run(R"(answer StoreService.chargePalmo {"result": 0, "content": {"transaction_id": "t1", "status": "1"}})");
  GoldPMManager::instance().add({"t1", "receipt"});
  run("wait 1s\nsee \"延迟到账\"");
  EXPECT_TRUE(UserFile::getGoldQ7().empty());

  // The request for t1 is counted beforehand; otherwise the first mark would be "x" even if t2 had
  // not been sent.
  seen_ = 1;
  refuseAll();
  GoldPMManager::instance().add({"t2", "receipt"});
  // Sends at minute 0 and at each minute up to 20 make 21; minute 21 stays silent.
  EXPECT_EQ(pattern("StoreService.chargePalmo", 60s, 22), std::string(21, 'x') + ".");
  EXPECT_TRUE(UserFile::getGoldQ7().empty());
}

TEST_F(ReceiptQueues, TheOrderThatTakesADeletedOnesPlaceWaitsForTheNextPass) {
  UserFile::setGoldQ7({"a&b=c", "second", "third"});
  GoldQ7Manager::instance().start();
  run("wait 20s");
  std::vector<std::string> checked;
  for (const standin::Exchange& exchange : journey.standin().traffic()) {
    if (exchange.name.ends_with("Chargeini")) checked.push_back(exchange.args["oid"].toString());
  }
  // Once the first order is deleted, "second" moves into its place while the pass goes on to the
  // next one, "third". "second" gets its turn in the following pass. The & and = of the first
  // order must arrive unchanged.
  EXPECT_EQ(join(checked, " "), "a&b=c third second");
}

TEST_F(ReceiptQueues, TheRefreshSeriesKeepsItsMinutesUntilTheLogOut) {
  GoldOtherPMManager::instance().play();
  // Requests go out at minutes 0, 5 to 9, 14 and 15.
  EXPECT_EQ(pattern("StoreService.palmoChargeRefresh", 1min, 18), "x....xxxxx....xx..");
  GoldOtherPMManager::instance().play();
  Receipts::stopAtLogOut();
  // The "x" is the request play() sends at once. The step of 5 minutes reaches the next one in the
  // series, which the log out must have cancelled.
  EXPECT_EQ(pattern("StoreService.palmoChargeRefresh", 5min, 2), "x.");
}

}  // namespace
