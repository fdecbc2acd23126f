// Offers to go on with the last role, or to use another account.
#pragma once

#include "view/login/publisher/LoginPalPanel.h"

class LoginPalSelectPanel : public LoginPalPage {
 public:
  LoginPalSelectPanel();
};
