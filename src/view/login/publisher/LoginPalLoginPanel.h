// The publisher-style login form: account, password, server and what to remember.
#pragma once

#include "view/login/publisher/LoginPalPanel.h"

class BtnServerSingle;
class LoginPalText;
class RButton;
class RCheckBox;

class LoginPalLoginPanel : public LoginPalPage {
 public:
  LoginPalLoginPanel();

  // Brings the host and the form into agreement; a failed login has reset the host's choices.
  void show() override;

 private:
  Ref<RCheckBox> addBox(Point place, const std::string& stem, bool ticked, Action onChange);
  void createButtons();
  void copyChoicesToHost();
  void enableButtons();
  void chooseServer();
  void logIn();

  Ref<LoginPalText> account_;
  Ref<LoginPalText> password_;
  Ref<RCheckBox> rememberPassword_;
  Ref<RCheckBox> autoLogin_;
  Ref<RCheckBox> agreement_;
  Ref<BtnServerSingle> server_;
  std::vector<Ref<RButton>> buttons_;
};
