// The form that changes the password of a bound account.
#pragma once

#include "view/login/account/AccountForm.h"

class UserManagement;

class EditPassword : public AccountForm {
 public:
  explicit EditPassword(UserManagement& host);

 private:
  void submit();

  const Action closeHost_;
  const Ref<Input> oldPassword_ = addInput(true);
  const Ref<Input> newPassword_ = addInput(true);
};
