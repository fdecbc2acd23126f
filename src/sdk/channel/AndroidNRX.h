// The wrapper of edition 10's publisher kit: sign-in, payment and attribution.
#pragma once

#include "platform/device/NativeExtension.h"

class AndroidNRX : public NativeExtension {
 public:
  using Text = const std::string&;

  static constexpr char kId[] = "velmora.publisher";
  // Its level is XML with the elements "asscesstoken", "data" and "userName".
  static constexpr char kLoginResult[] = "login_result";

  static AndroidNRX& getInstance() { return singleton<AndroidNRX>(); }
  AndroidNRX() : NativeExtension(kId) {}

  void NRXInit(Text gameId, Text clientKey, Text mediaId, Text mediaCode, Text chargePage, int mode, Text loginPage) {
    call("NRXInit", {gameId, clientKey, mediaId, mediaCode, chargePage, mode, loginPage});
  }
  void NRXfacebook(Text appId) { call("NRXfacebook", {appId}); }
  void NRXLogin(Text guid) { call("NRXLogin", {guid}); }
  // Forgets the signed-in account, so that the next login asks again.
  void NRXCookis() { call("NRXCookis"); }
  void NRXPay(Text order, Text userId, Text accessToken, Text token, Text expired, Text refreshToken) {
    call("NRXPay", {order, userId, accessToken, token, expired, refreshToken});
  }
  void NRXPassword(Text token) { call("NRXPassword", {token}); }

  void AFInit(Text developerKey) { call("AFInit", {developerKey}); }
  void AFsendTracking() { call("AFsendTracking"); }
  void AFsTWithEvent(Text event, Text value) { call("AFsTWithEvent", {event, value}); }
  void AFsetCurrencyCode(Text currency) { call("AFsetCurrencyCode", {currency}); }
};
