// The host of the account screens: one screen over a full-window background.
#pragma once

#include <string_view>

#include "ui/base/RSprite.h"
#include "view/login/serverList/CentreService.h"

class RButton;

class UserManagement : public RSprite {
 public:
  static constexpr std::string_view kLogin = "login";
  static constexpr std::string_view kEditPassword = "editPass";
  static constexpr std::string_view kEditUser = "editUser";
  static constexpr std::string_view kServerList = "serverList";

  UserManagement();

  // `callFun` serves the login form and the server list. The close button leads to `closeFun`, or else to the city.
  void show(std::string_view type, ServerHandler callFun = {}, bool cancel = true, Action closeFun = {});
  void close() { discard(); }

 private:
  void leave();

  Ref<RSprite> box_;
  Ref<RButton> closeButton_;
  Ref<RSprite> background_;
  Action onLeave_;
};
