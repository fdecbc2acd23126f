/*
 * Asks the publisher's payment server whether this device may choose how to pay, under a busy
 * indicator. An empty answer, "0" or a failed call leads straight to the store; another text opens
 * a dialog with one button for the store and one for the channel adapter's payment.
 */
#include "sdk/topUp/IosYuenanBuyGoldSelect.h"

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Settings.h"
#include "core/channel/ChainAdSdkManager.h"
#include "platform/data/Digest.h"
#include "platform/device/Device.h"
#include "server/PHPPlatformServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/ButClass.h"
#include "ui/message/RCircleLoading.h"

namespace {

constexpr int kWidth = 550;
constexpr int kHeight = 260;
constexpr Point kQuestion{0, 110};
constexpr Point kStoreButton{60, 180};
constexpr Point kPublisherButton{320, 180};

std::string checkAddress() {
  const Value known = ChainAdSdkManager::SDKManager->getInfo("yuenan_dev_id");
  // The device's own identifier stands in when the adapter knows none. The signature covers the
  // same id that is sent, so the two must change together.
  const std::string deviceId = known.isNull() ? Device::identifier() : known.toString();
  const Settings& settings = ConfigManager::settings();
  return withQuery(settings.paymentUrl + "ServicePayment/CheckPayment.aspx",
                   {{"DevId", deviceId}, {"sign", md5Hex(deviceId + settings.paymentSigningKey)}});
}

void nrxClick() { ChainAdSdkManager::SDKManager->buy(0); }

void showChoice(const Action& openStore) {
  const auto content = make<RSprite>(true);
  content->addLabel(kQuestion, "Chọn hình thức nạp thẻ",
                    {.color = ColorManager::TXT_COLOR_BLACK, .width = kWidth, .align = TextAlign::Center});
  // The dialog holds the content and so the buttons; an owning reference from a button back to the
  // dialog would close a circle that keeps them all alive.
  const Weak<PAlertPanel> dialog =
      PAlertPanel::showMyPanel("buy_gold", content, kWidth, kHeight, {.title = "assets/images/img/title_tishi"});
  const auto addOption = [&](Point position, const char* stem, const Action& choose) {
    content->addAt<ButClass>(position, GameManager::gameLoadAssets + stem, [dialog, choose] {
      dialog->forceClose();
      choose();
    });
  };
  addOption(kStoreButton, "APP", openStore);
  addOption(kPublisherButton, "NRX", nrxClick);
}

}  // namespace

void IosYuenanBuyGoldSelect::open(Action openStore) {
  const auto answered = [openStore](const std::string& text) {
    RCircleLoading::close();
    text.empty() || text == "0" ? openStore() : showChoice(openStore);
  };
  // A failure is passed on as an empty answer, so both endings close the indicator and take the
  // same decision.
  PHPPlatformServer(answered, [answered] { answered(""); }).sendData(checkAddress());
  RCircleLoading::show();
}
