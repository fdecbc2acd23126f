/*
 * Holds the storage of the static configuration, the shared settings object and the builder of
 * content addresses. The members are plain globals without locking, so whatever sets one must run
 * before the code that reads it: contentAddress(), for instance, depends on assetsInfoURL.
 */
#include "core/ConfigManager.h"

#include "core/Settings.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"

std::string ConfigManager::PalMo_F;
std::string ConfigManager::opid;
std::string ConfigManager::appUser;
std::string ConfigManager::version;
std::string ConfigManager::gameName;
std::string ConfigManager::facebookLink;
std::string ConfigManager::facebookPic;
std::shared_ptr<IFacebook> ConfigManager::facebook;
std::shared_ptr<ITalkChat> ConfigManager::talkChat;
Ref<SinaWeiboService> ConfigManager::sinaWeibo;
std::string ConfigManager::assetsInfoURL;
std::string ConfigManager::ServerURL;
std::string ConfigManager::ServerKeyURL;
std::string ConfigManager::ServerDataURL;
std::string ConfigManager::ServerAPIURL;
std::string ConfigManager::serverURL;
std::string ConfigManager::assetsFile;
std::string ConfigManager::assetsFileCopy;
std::string ConfigManager::Login_server_id = "0";
std::string ConfigManager::Login_server_pt;
std::string ConfigManager::login_test_user;
std::string ConfigManager::key;
std::string ConfigManager::sinaAppKey;
std::string ConfigManager::sinaSecretKey;
std::string ConfigManager::sinaCallURL;
std::string ConfigManager::WeiboURL;
std::string ConfigManager::tw_itms_apps;
std::string ConfigManager::tw_mailserver;
std::string ConfigManager::tw_facebookhttp;
Value ConfigManager::Ad_pinglun_info;
std::vector<int> ConfigManager::userIdList = {4040001, 4040002, 4040003, 4040004, 8080001, 8080002, 8080003, 8080004};
// The last four figures of userIdList, written out again: a figure offered at creation belongs in
// both lists.
std::vector<int> ConfigManager::createUserIdList = {8080001, 8080002, 8080003, 8080004};

Settings& ConfigManager::settings() {
  // Built on the first call, so it does not depend on the order in which globals are initialised.
  // Callers share this one object and can change it.
  static Settings settings;
  return settings;
}

std::string ConfigManager::contentAddress(const std::string& fileName) {
  // The clock counts milliseconds, so 1,700,000,123,456 gives the query 1700000. Nothing is put
  // between the first two parts, which is why assetsInfoURL must already end in a slash.
  return concat(assetsInfoURL, fileName, "?", Loop::wallClock() / 1'000'000);
}
