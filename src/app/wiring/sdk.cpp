// The edition's channel, its logo screens, and the ways into top-up.
#include "app/StartPorts.h"
#include "app/Wiring.h"
#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/GameManager.h"
#include "core/channel/ChainAdSdkManager.h"
#include "sdk/channel/AdYuenanAne.h"
#include "sdk/desktop/DesktopKits.h"
#include "sdk/device/AndroidHelper.h"
#include "sdk/logo/FadingLogo.h"
#include "sdk/logo/LogoShow.h"
#include "sdk/logo/WindowsShow.h"
#include "sdk/share/AdFacebook.h"
#include "sdk/topUp/BuyGold.h"
#include "view/ResultCodes.h"

namespace {

// The desktop kits are installed in every edition, the helper depends on the device and the rest
// on the edition. An Android device with another edition than the Vietnamese one therefore gets
// the helper, but SDKManager and facebook stay as they were.
void installChannel() {
  DesktopKits::install();
  if (ConfigManager::deviceType == kDeviceAndroid) GameManager::helper = std::make_shared<AndroidHelper>();
  if (ConfigManager::APP_type != kVietnameseEdition) return;
  ChainAdSdkManager::SDKManager = std::make_shared<AdYuenanAne>();
  ConfigManager::facebook = std::make_shared<AdFacebook>();
}

// Gives each screen type a plain function that fits a start-up step. The screen takes over `done`,
// and the game box is looked up at the call, not at wiring.
template <class Screen>
void showScreen(Action done) {
  GameManager::gameBox->add<Screen>(std::move(done));
}

const Wiring kSdk([] {
  StartPorts::installChannel.wire(installChannel);
  StartPorts::showKoreaLogos.wire(showScreen<LogoShow>);
  StartPorts::showChannelLogo.wire(showScreen<LogoFennik>);
  StartPorts::showKoreaStartScreen.wire(showScreen<WindowsShow>);
  StartPorts::showMakerLogo.wire(showScreen<LogoBrenlo>);
  ResultCodes::openTopUp.wire([] { BuyGold::open(); });
});

}  // namespace
