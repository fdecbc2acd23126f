// The form that binds a quick-start account to a name and password of the player's choice.
#pragma once

#include "view/login/account/AccountForm.h"

class UserManagement;

class EditUser : public AccountForm {
 public:
  explicit EditUser(UserManagement& host);

 private:
  void submit();

  const Action closeHost_;
  const Ref<Input> account_ = addInput(false);
  const Ref<Input> password_ = addInput(true);
  const Ref<Input> confirmation_ = addInput(true);
};
