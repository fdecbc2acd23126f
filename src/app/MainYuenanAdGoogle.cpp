/*
 * Prepares the stage, waits a second and then fills ConfigManager and GameManager from the
 * settings that Application stored. After that it installs the channel, puts GameStart on the
 * stage and removes itself. GameStart reads all of this as it runs, so it must be added last.
 */
#include "app/MainYuenanAdGoogle.h"

#include "app/GameStart.h"
#include "app/StartPorts.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Settings.h"
#include "core/channel/ChainAdSdkManager.h"
#include "platform/base/Loop.h"
#include "platform/display/Stage.h"
#include "platform/io/Folders.h"
#include "sdk/desktop/DesktopChannel.h"

namespace {

constexpr double kFrameRate = 24;
// A device takes a moment to turn the screen, and start-up measures it only once.
constexpr auto kStartDelay = 1s;

// Writes starting values, some of which GameStart replaces once it knows the plan. The asset
// folders are set anew by applyAssetMode, TEST goes to 0 in applyEdition, and the operator id "0"
// stays only if the plan names none.
void writeEdition(const Settings& settings) {
  ConfigManager::assetsFile = Folders::package() + "/assets/b";
  ConfigManager::assetsFileCopy = Folders::storage() + "/assets";
  ConfigManager::TEST = 1;
  ConfigManager::version = settings.version;
  ConfigManager::APP_type = settings.edition;
  ConfigManager::koear_terrace = settings.koreaPlatform;
  ConfigManager::brenlo_small_type = settings.subType;
  ConfigManager::PalMo_Market = settings.market;
  ConfigManager::deviceType = settings.device;
  ConfigManager::areaLan = settings.area;
  ConfigManager::opid = "0";
  ConfigManager::gameName = settings.gameName;
  ConfigManager::gameStartTest = settings.developerStart;
  GameManager::Islog = settings.debugLog;
}

// The addresses are joined without a separator, so centreUrl must end in a slash. The store
// account serves as user name until a plan brings its own.
void writeHostsAndKeys(const Settings& settings) {
  ConfigManager::assetsInfoURL = settings.contentUrl;
  ConfigManager::ServerURL = settings.centreUrl + "center/api/server.php";
  ConfigManager::ServerKeyURL = settings.centreUrl + "center/api/pick_token.php";
  ConfigManager::appUser = settings.storeAccount;
  ConfigManager::key = settings.loginSalt;
  ConfigManager::facebookLink = settings.facebookLink;
  ConfigManager::facebookPic = settings.facebookPicture;
  ConfigManager::sinaAppKey = settings.weiboAppKey;
  ConfigManager::sinaSecretKey = settings.weiboSecret;
  ConfigManager::sinaCallURL = settings.weiboRedirect;
}

}  // namespace

MainYuenanAdGoogle::MainYuenanAdGoogle() {
  on(kAddedToStage, [this] { setUpStage(); }, {.once = true});
}

void MainYuenanAdGoogle::setUpStage() {
  Loop::setFrameRate(kFrameRate);
  Stage::get().setBackgroundColor(0x000000);
  // GameStart measures the stage when it builds its layers, so the delay has to pass before it is
  // created.
  after(kStartDelay, [this] { handOver(); });
}

void MainYuenanAdGoogle::handOver() {
  writeEdition(ConfigManager::settings());
  writeHostsAndKeys(ConfigManager::settings());
  // Must be in place before GameStart is added, because its steps use the manager without testing
  // for null.
  ChainAdSdkManager::SDKManager = std::make_shared<DesktopChannel>();
  StartPorts::installChannel();
  Stage::get().add<GameStart>();
  // Comes last, since the object has done its work and nothing after this line may rely on it.
  discard();
}
