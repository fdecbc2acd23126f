/*
 * Fills a row with link buttons, chosen once in the constructor from the area, the edition and its
 * variant. The helpers just append children, and the constructor then places them all by their
 * index, so the order of the calls is the order on screen. Most addresses and settings are read
 * when a button is tapped, not when it is made.
 */
#include "view/game/bars/top/LeftBtnListPanel.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Settings.h"
#include "core/channel/ChainAdSdkManager.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/data/Digest.h"
#include "platform/data/Encoding.h"
#include "platform/device/Device.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/RLoaderButton.h"
#include "ui/web/CWebShow.h"
#include "view/game/bars/BarPorts.h"
#include "view/game/bars/top/UserTopInfoPanel.h"
#include "view/ui/setting/Setting.h"

namespace {

constexpr Point kFirstButtonAt{18, 175};
constexpr double kPitch = 100;
constexpr int kGameId = 18;  // With the customer service.

std::string startUpFile(const char* name) { return GameManager::gameLoadAssets + name; }

void openCommunity() { Device::openUrl(ConfigManager::settings().communityPage); }

void openForum() { make<CWebShow>(ConfigManager::settings().forumPage); }

void openSignedServicePage() {
  const Settings& settings = ConfigManager::settings();
  Form fields = {{"role_name", UserDataManager::getInstance().name},
                 {"op_id", ConfigManager::opid},
                 {"uid", concat(playerId())},
                 {"game_id", concat(kGameId)},
                 {"server_id", ConfigManager::Login_server_id}};
  std::string signedText = settings.serviceSalt;
  // The signature depends on the order of the fields: the salt is followed by "_" and each value
  // in turn, so the text ends in the game id, "_" and the server id. Reordering the fields changes
  // the code.
  for (const auto& [name, value] : fields) signedText += "_" + value;
  // The code is added after the loop, so that it does not become part of the text it signs.
  fields.emplace_back("code", md5Hex(signedText));
  make<CWebShow>(withQuery(settings.servicePage, fields));
}

}  // namespace

LeftBtnListPanel::LeftBtnListPanel() : RSprite(true) {
  add<PBmpButton>(UserTopInfoPanel::bigImages, "闯荡攻略", Screens::opener(GameManager::GONGLUE));
  addAreaLinks();
  if (UserDataManager::getInstance().close_cd_key == 0)
    addLink(startUpFile("btn_cdkey"), [] { BarPorts::openGiftCode(); });
  addEditionLinks();
  // This has to come last, as it places whatever children exist by now. The third button lands at
  // x = 18 + 100 * 2 = 218.
  for (int i = 0; i < numChildren(); ++i) childAt(i)->setPosition(kFirstButtonAt + Point(kPitch * i, 0));
}

void LeftBtnListPanel::addLink(const std::string& stem, Action onTap) {
  add<RLoaderButton>(StatePaths{stem + "1.png", stem + "2.png"}, std::move(onTap));
}

void LeftBtnListPanel::addAreaLinks() {
  if (ConfigManager::areaLan == kAreaTaiwan) {
    addLink(startUpFile("facebook"), [] { Device::openUrl("http://" + ConfigManager::tw_facebookhttp); });
    addLink(startUpFile("mailserver"), [] { Device::openUrl("mailto:" + ConfigManager::tw_mailserver); });
  } else if (ConfigManager::areaLan == kAreaKorea) {
    addLink("logo_korea/friend0", [] { Setting::open(); });
    addLink("logo_korea/service0", [] { Device::openUrl(ConfigManager::settings().servicePage); });
    // Terrace 4 gets no home page button.
    if (ConfigManager::koear_terrace != 4) addLink("logo_korea/homeweb", openCommunity);
  }
}

// An edition that is not listed adds nothing. In edition 7 the variants 0 to 3 get the forum and
// variant 4 gets the other community button, while the service page comes with every variant.
void LeftBtnListPanel::addEditionLinks() {
  const int subType = ConfigManager::brenlo_small_type;
  switch (ConfigManager::APP_type) {
    case 7:
      if (subType == 4) addLink(startUpFile("weiba"), openCommunity);
      if (RTools::contrastToInt(subType, {0, 1, 2, 3})) addLink(startUpFile("forum"), openForum);
      addLink(startUpFile("service"), openSignedServicePage);
      break;
    case 8:
      if (RTools::contrastToInt(subType, {0, 1, 5})) addLink(startUpFile("forum"), openForum);
      if (subType == 27) {
        const std::string picture = startUpFile("yxzx01.png");
        // One picture serves both states here, so addLink() does not fit: it would append "1.png"
        // and "2.png" to the stem.
        add<RLoaderButton>(StatePaths{picture, picture}, [] { ChainAdSdkManager::SDKManager->userEnter(); });
      }
      break;
    case 10: addLink(startUpFile("forum"), openCommunity); break;
  }
}
