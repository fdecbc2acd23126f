#include "sdk/DesktopChannel.h"

#include "core/ConfigManager.h"
#include "core/storage/ServerItemData.h"
#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "server/PHPPlatformServer.h"

void DesktopChannel::init(Action callFun) {
  if (callFun) callFun();
}

void DesktopChannel::checkVersion(Action callFun) {
  if (callFun) callFun();
}

void DesktopChannel::login(PassportReply PHPcallFun, Action PHPerrorFun, const ServerItemData& data) {
  PHPPlatformServer(std::move(PHPcallFun), std::move(PHPerrorFun))
      .sendData("http://" + ConfigManager::serverURL + "/passport.php", {{"action", "login"},
                                                                         {"login_pt", data.user},
                                                                         {"password", data.pass},
                                                                         {"version", ConfigManager::version},
                                                                         {"device", Device::systemDescription()},
                                                                         {"app_type", concat(ConfigManager::APP_type)},
                                                                         {"server_id", data.serverID},
                                                                         {"opid", ConfigManager::opid}});
}
