// The wrapper of the device's Facebook kit.
#pragma once

#include "platform/device/NativeExtension.h"
#include "sdk/share/IFacebook.h"

class AndroidTWFacebook : public NativeExtension {
 public:
  static constexpr char kId[] = "velmora.facebook";
  static constexpr char kShareSuccess[] = "facebook_share_success";
  // After any attempt. Its level is XML with the token in the element "sessionId".
  static constexpr char kLoginResult[] = "facebook_login_result";

  static AndroidTWFacebook& getInstance() { return singleton<AndroidTWFacebook>(); }
  AndroidTWFacebook() : NativeExtension(kId) {}

  bool isFacebookLogin() { return call("isFacebookLogin").toBool(); }
  void twFacebookLogin() { call("twFacebookLogin"); }
  void twFacebookShare(const FacebookPost& post) {
    call("twFacebookShare", {post.name, post.caption, post.description, post.link, post.picture});
  }
  void twFacebookLogout() { call("twFacebookLogout"); }
};
