// The static configuration: what edition this is, where its servers and assets are, and what the login told us.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

class IFacebook;
class ITalkChat;
class SinaWeiboService;
struct Settings;

// Values of ConfigManager::areaLan.
enum LanguageArea { kAreaChina = 0, kAreaTaiwan = 1, kAreaKorea = 2, kAreaVietnam = 3 };

// Values of ConfigManager::deviceType.
enum DeviceFamily { kDeviceDesktop = 0, kDeviceIos = 1, kDeviceAndroid = 2 };

struct ConfigManager {
  ConfigManager() = delete;

  // Sent on the stage for every press on classic content.
  static constexpr char EVENT_STAGE_MOUSE_DOWN[] = "stage_mouse_down";

  // The operator's settings file. Hosts and keys that one feature alone needs are read from here.
  static Settings& settings();

  // The address of a file on the content server, with a query that changes every 1,000 seconds so that no cache serves
  // an old copy for longer.
  static std::string contentAddress(const std::string& fileName);

  // Edition and channel.
  static inline int APP_type = 1;  // The edition number.
  static inline int TEST = 1;      // 1 in a developer start, 0 in a release start.
  static inline int areaLan = kAreaChina;
  static inline int deviceType = kDeviceDesktop;
  static inline int brenlo_small_type = 0;  // The channel sub-type within the edition.
  static inline int koear_terrace = 0;      // The platform of edition 6.
  static inline int PalMo_Market = 0;       // The market of edition 4.
  static inline bool PalMo = false;         // Edition 4, in the markets that use the publisher's goods.
  static std::string PalMo_F;               // The market code of edition 4.
  static std::string opid;                  // The operator id.
  static std::string appUser;               // The store account name.
  static std::string version;               // "major.minor.patch"
  static std::string gameName;
  static std::string facebookLink;
  static std::string facebookPic;
  static std::shared_ptr<IFacebook> facebook;
  static std::shared_ptr<ITalkChat> talkChat;
  static Ref<SinaWeiboService> sinaWeibo;  // From the first login on.

  // Endpoints.
  static std::string assetsInfoURL;  // The content server, ending in "/".
  static std::string ServerURL;      // The centre's server list.
  static std::string ServerKeyURL;   // The centre's push-token endpoint.
  static std::string ServerDataURL;  // The publisher data of editions 2, 4 and 6.
  static std::string ServerAPIURL;   // The centre's API folder, in edition 10.
  static std::string serverURL;      // The chosen game server: a host, without a scheme.

  // Assets.
  static std::string assetsFile;                // The folder that the packed store reads.
  static std::string assetsFileCopy;            // The folder that the update writes.
  static inline bool assetsLoadState = false;   // Read the packed store, not single files.
  static inline bool isLoadServerFile = false;  // The package's assets need not be copied first.
  static inline bool gameStartTest = false;     // A developer start.
  static inline bool isSkillMC = true;          // Battles play skill animations.

  // From the login.
  static std::string Login_server_id;
  static std::string Login_server_pt;
  static inline bool isBuyGold = false;          // Top-up is open.
  static inline bool game_filed_change = false;  // Table records show their replacement names.
  static inline int login_korea_youke = 0;       // 1 after a guest login of edition 6.
  static inline int login_test = 0;
  static std::string login_test_user;
  static std::string key;  // The salt of the passport's login verification.
  static std::string sinaAppKey;
  static std::string sinaSecretKey;
  static std::string sinaCallURL;
  static std::string WeiboURL;
  static std::string tw_itms_apps;
  static std::string tw_mailserver;
  static std::string tw_facebookhttp;

  // Edition 7's review prompts: a switch, then rows of [edition, sub-type, address].
  static Value Ad_pinglun_info;

  // The player figures: all of them, and those offered at role creation.
  static std::vector<int> userIdList;
  static std::vector<int> createUserIdList;
};
