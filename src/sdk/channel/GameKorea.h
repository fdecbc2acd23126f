// The facade of edition 6's publisher kit. The installed channel adapter names the kit, as its info "koreaM".
#pragma once

#include "platform/device/NativeExtension.h"

struct KoreanTicket {
  std::string token;
  std::string instanceId;
  std::string deviceKey;
};

class GameKorea : public NativeExtension {
 public:
  // What the kit reports when `login` and `loginOut` are done.
  static constexpr char kLoggedIn[] = "logged_in";
  static constexpr char kLoggedOut[] = "logged_out";

  static GameKorea& instance() { return singleton<GameKorea>(); }
  GameKorea();

  void login(std::function<void(const KoreanTicket&)> done);
  void loginOut(Action done);
  void showBanner() { call("showBanner"); }
  void closeBanner() { call("closeBanner"); }
  void ad() {}  // The kit has no advert of its own.
  void buyDetection() { call("buyDetection"); }
  bool isNstoreAppStoreInstall() { return call("isNstoreAppStoreInstall").toBool(); }
  std::string ToKen() { return call("ToKen").toString(); }
  std::string InstantId() { return call("InstantId").toString(); }
  std::string DeviceKey() { return call("DeviceKey").toString(); }

 private:
  void onStatus(const NativeStatus& status) override;

  std::function<void(const KoreanTicket&)> onLogin_;
  Action onLogout_;
};
