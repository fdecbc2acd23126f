// The publisher-style registration form.
#pragma once

#include "view/login/publisher/LoginPalPanel.h"

class LoginPalText;
class RButton;

class LoginPalRegistPanel : public LoginPalPage {
 public:
  LoginPalRegistPanel();

  // Empties the fields.
  void show() override;
  void showBut(bool enabled);

 private:
  // Each tells the player what is wrong. Of an empty field they speak only when the form is submitted.
  bool testName(bool submitting) const;
  bool testPassword(bool withConfirmation, bool submitting) const;

  void askWhetherNameIsFree();
  void submit();
  void onAnswer(const std::string& text);
  void logIn();

  Ref<LoginPalText> name_;
  Ref<LoginPalText> password_;
  Ref<LoginPalText> confirmation_;
  Ref<RButton> back_;
  Ref<RButton> ok_;
};
