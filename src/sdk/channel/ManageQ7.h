// The facade of edition 2's store kit. A device port of that edition defines the kit; the desktop has none.
#pragma once

#include "platform/device/NativeExtension.h"

class ManageQ7 : public NativeExtension {
 public:
  static constexpr char kId[] = "velmora.q7Store";

  static ManageQ7& instance() { return singleton<ManageQ7>(); }
  ManageQ7() : NativeExtension(kId) {}

  // The kit raises status events only.
  Handle addEvent(std::function<void(const NativeStatus&)> handler) { return on(kStatus, std::move(handler)); }
  void removeEvent(Handle added) { added.cancel(); }

  // Gives the kit the edition's application id and key.
  void into();
  void isDeBug() { call("setDebugMode", {0}); }
  void enterPlatform() { call("enterPlatform", {0}); }
  void setScreenOrientation(int orientation = 4);
  void Login() { call("login", {0}); }
  void gold(const std::string& orderSerial, int coins, const std::string& description) {
    call("payForCoin", {orderSerial, coins, description});
  }
  bool isLogin() { return call("isLogin").toBool(); }
  void versionUpdate() { call("versionUpdate", {0}); }
  std::string sessionId() { return call("sessionId").toString(); }
  std::string loginUin() { return call("loginUin").toString(); }
  std::string nickName() { return call("nickName").toString(); }
};
