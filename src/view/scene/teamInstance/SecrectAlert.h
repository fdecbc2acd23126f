// Sets the password of a team being created. Until the entry takes the focus it shows a prompt, which counts as
// nothing typed.
#pragma once

#include <functional>
#include <string>

#include "ui/base/RSprite.h"

class PAlertPanel;
class PInputText;

namespace teamInstance {

class SecrectAlert : public RSprite {
 public:
  static constexpr char kType[] = "teaminstance_setSecrect";
  using SureHandler = std::function<void(const std::string& password)>;

  // Queues itself at once. Cancel calls `onCancel`, when given; the close button calls nothing.
  SecrectAlert(SureHandler onSure, Action onCancel = {});

 private:
  void focused();
  void sure();
  void cancel();

  SureHandler onSure_;
  Action onCancel_;
  Ref<PInputText> field_;
  bool prompting_ = true;
  Weak<PAlertPanel> dialog_;
};

}  // namespace teamInstance
