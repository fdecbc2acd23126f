// What the three account forms share: a picture with rows of inputs and a row of buttons.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/login/account/Input.h"

class AccountForm : public RSprite {
 protected:
  static constexpr int kShortestAccount = 5;
  static constexpr int kShortestPassword = 6;

  // A condition on the input, and the language text that explains it.
  struct Rule {
    bool holds;
    uint32_t text;
  };

  AccountForm(const std::string& picture, int rows);

  Ref<Input> addInput(bool masked);
  // The pictures are `stem` + "1", "2" and "3".
  void addButton(const std::string& stem, double fromMiddle, Action onClick);

  // Tells the player of the first rule that is broken.
  static bool check(std::initializer_list<Rule> rules);
  // Asks first, and shows a busy panel until the call has ended in any way.
  static void confirmAndSend(uint32_t question, uint32_t busyText, const std::string& command, Value::List arguments,
                             std::function<void(const Value& content)> onSuccess);

 private:
  const int rows_;
  int inputs_ = 0;
};
