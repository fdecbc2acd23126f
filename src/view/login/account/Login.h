// The form on which the player types an account and a password for the stored server.
#pragma once

#include "view/login/account/AccountForm.h"
#include "view/login/serverList/CentreService.h"

class Login : public AccountForm {
 public:
  explicit Login(ServerHandler callFun);

 private:
  void submit();

  const ServerHandler onLogin_;
  const Ref<Input> account_ = addInput(false);
  const Ref<Input> password_ = addInput(true);
};
