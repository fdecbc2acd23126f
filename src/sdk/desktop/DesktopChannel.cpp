/*
 * Fills the channel's role with no publisher behind it. Start-up steps finish at once, the login
 * sends the player's own name and password to the passport, and a purchase opens a notice from
 * `DesktopKits`.
 */
#include "sdk/desktop/DesktopChannel.h"

#include "core/ConfigManager.h"
#include "core/storage/ServerItemData.h"
#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "sdk/desktop/DesktopKits.h"
#include "server/PHPPlatformServer.h"

void DesktopChannel::init(Action callFun) {
  // The callback runs before `init` returns, so the caller must be ready for it by then.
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

void DesktopChannel::buy(int amount, const Value& data) {
  // An amount of 0 means that no sum was chosen. Otherwise 500 gold for 50 reads "500 gold at a
  // price of 50".
  DesktopKits::showPayment(amount == 0 ? "Top-up" : concat(data["num"], " gold at a price of ", amount));
}

Value DesktopChannel::getInfo(const std::string& type, const Value&) {
  // `GameKorea` asks for this id when it is constructed, and so reaches the kit that `DesktopKits`
  // defines. An empty type asks for the device record, and other types get null.
  if (type == "koreaM") return DesktopKits::kKoreanKitId;
  if (!type.empty()) return nullptr;
  // The device record.
  return Value::object({{"DeviceType", "desktop"},
                        {"DeviceVersion", Device::systemDescription()},
                        {"MAC", ""},
                        {"uuid", Device::identifier()}});
}
