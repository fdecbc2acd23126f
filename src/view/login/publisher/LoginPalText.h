// A labelled input of the publisher-style screens, with a placeholder and a hint line.
#pragma once

#include "ui/base/RSprite.h"

class LoginPalText : public RSprite {
 public:
  enum class Type { Account, Password, NewAccount, NewPassword, Confirmation };

  explicit LoginPalText(Type type);

  const std::string& text() const;
  void setText(const std::string& text);
  void setTips(const std::string& html);

 private:
  Ref<TextField> placeholder_;
  Ref<TextField> input_;
  Ref<TextField> hint_;
};
