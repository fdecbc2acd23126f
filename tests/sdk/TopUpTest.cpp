/*
 * Drives the gold top-up dialog through scripted screens and checks the event it raises, the
 * payment check it sends and the jump waiting behind it. The fixture logs in, switches buying on
 * and notes the event, which took() reads and clears; the jump test runs a journey of its own.
 */
#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "core/channel/ChainAdSdkManager.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "platform/data/Digest.h"
#include "sdk/topUp/BuyGold.h"
#include "support/ToolkitTest.h"
#include "view/game/systemJump/SystemJumpManager.h"

namespace {

class TopUp : public ToolkitTest {
 protected:
  TopUp() {
    logIn();
    ConfigManager::isBuyGold = true;
    screen().listen(UserDataManager::getInstance(), BuyGold::EVENT_SHOW_BUYGOLD, note("event"));
  }

  void open() {
    Loop::turn([] { BuyGold::open(); });
    run("wait 1.5s");
  }
};

TEST_F(TopUp, RaisesItsEventOnlyWhileItIsOpen) {
  open();
  run("called \"NRXPay\"\ntap \"Close\"");
  EXPECT_EQ(took(), "event");
  EXPECT_EQ(UserDataManager::getInstance().gold, 50000);
  // With buying switched off, open() shows the closed notice and must raise no event.
  ConfigManager::isBuyGold = false;
  open();
  run("see \"đang tạm đóng\"");
  EXPECT_EQ(took(), "");
}

TEST_F(TopUp, ThePaymentCheckSignsTheRawIdAndEncodesIt) {
  struct Channel : ChainSDkBase {
    // Sent without encoding, the ampersand would end the DevId field after "a".
    Value getInfo(const std::string&, const Value&) override { return "a&b c"; }
  };
  ChainAdSdkManager::SDKManager = std::make_shared<Channel>();
  ConfigManager::deviceType = kDeviceIos;
  run(R"(answer /ServicePayment/CheckPayment.aspx "0")");
  open();
  run("see class:BuyItem");
  const auto& traffic = journey.standin().traffic();
  const auto check = std::ranges::find(traffic, "/ServicePayment/CheckPayment.aspx", &standin::Exchange::name);
  ASSERT_NE(check, traffic.end());
  EXPECT_EQ(check->args["DevId"].toString(), "a&b c");
  // The digest covers the raw id followed by the key, so encoding the id before signing would
  // change it.
  EXPECT_EQ(check->args["sign"].toString(), md5Hex("a&b c" + ConfigManager::settings().paymentSigningKey));
}

TEST(TopUpJump, ClosingTheOffersLeadsBack) {
  drive::Journey journey;
  journey.run("start edition=1");
  // The "nowhere" jump is nested in the first as its follow-up, so its name may appear only after
  // the offers close.
  Loop::turn(
      [] { SystemJumpManager::jump(make<InfoSystemJump>("chongzhi", Value(), make<InfoSystemJump>("nowhere"))); });
  journey.run(R"(
    wait 1.5s
    see-no "nowhere"
    tap image:btn_alert_close
    wait 0.5s
    see "nowhere")");
}

}  // namespace
