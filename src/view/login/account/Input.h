// The one-line text input of the account screens.
#pragma once

#include "platform/text/TextField.h"

class Input : public TextField {
 public:
  explicit Input(bool border = false);

  // The text without any of its blanks.
  std::string stripped() const;
};
