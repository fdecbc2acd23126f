// Asks for the password of a locked team before the player joins it. Closing it sends nothing.
#pragma once

#include <functional>
#include <string>

#include "ui/base/RSprite.h"

class PAlertPanel;
class PInputText;

namespace teamInstance {

class InputPassWordAlert : public RSprite {
 public:
  static constexpr char kType[] = "teaminstance_input_password";
  using SureHandler = std::function<void(const std::string& password)>;

  // Queues itself at once; `onSure` gets the digits typed, never an empty text.
  explicit InputPassWordAlert(SureHandler onSure);

 private:
  void sure();

  SureHandler onSure_;
  Ref<PInputText> field_;
  Weak<PAlertPanel> dialog_;
};

}  // namespace teamInstance
