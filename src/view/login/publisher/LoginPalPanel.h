// The host of the publisher-style login screens of editions 4 and 9.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "core/storage/ServerItemData.h"
#include "ui/base/RSprite.h"

class LoginPalRegistPanel;

// One of the panels that the host shows in turn.
class LoginPalPage : public RSprite {
 public:
  LoginPalPage() : RSprite(true) {}
  virtual void show() {}

 protected:
  // Adds the background and the title, and centres the panel in the window.
  void addFrame(const std::string& background, const std::string& title);
};

class LoginPalPanel : public RSprite {
 public:
  static constexpr std::string_view PANEL_LOGIN_SELECT = "panel_login_select";
  static constexpr std::string_view PANEL_LOGIN = "panel_login";
  static constexpr std::string_view PANEL_REGIST = "panel_regist";

  static LoginPalPanel& getInstance();

  LoginPalPanel() : RSprite(true) {}

  // Logs in at once where the stored record and `autoLogin` allow it, else shows the panel of that type.
  void start(std::string_view type = PANEL_LOGIN_SELECT, bool autoLogin = true);
  void show(std::string_view type);
  // The next getInstance makes a new host.
  void close();

  // The stored record. One that names a server also becomes the chosen server.
  ServerItemData getUserData();
  const Ref<CBigImages>& bigImages() const { return sheet_; }
  // Empty until it has been shown.
  Ref<LoginPalRegistPanel> registrationPanel() const;

  std::optional<ServerItemData> curServerData;
  bool isAutoLogin = false;
  bool isAutoPassword = false;

 private:
  void build();

  Ref<CBigImages> sheet_;
  Ref<RSprite> box_;
  std::string type_;
  std::map<std::string, Ref<LoginPalPage>, std::less<>> pages_;
};
