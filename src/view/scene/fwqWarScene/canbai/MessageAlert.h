// The champion's editor of the message that every visitor of the worship reads: at most 26 characters.
#pragma once

#include <functional>
#include <string>

#include "ui/base/RSprite.h"

class CBigImages;
class PInputText;

class MessageAlert : public RSprite {
 public:
  static constexpr char kType[] = "canbailiuyan";
  static constexpr int kLongest = 26;

  MessageAlert(const Ref<CBigImages>& sheet, const std::string& message, std::function<void(const std::string&)> onOk);

 private:
  Ref<PInputText> input_;
};
