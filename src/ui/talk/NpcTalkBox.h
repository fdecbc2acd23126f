// The box of a dialogue: the speaker's name, and the line typed out a character at a time.
#pragma once

#include "ui/base/RSprite.h"
#include "ui/talk/TypedText.h"

class NpcTalkBox : public RSprite {
 public:
  NpcTalkBox();

  void update(const std::string& name, const std::string& line);
  bool isTextOutput() const { return body_->isTyping(); }
  void allShowTxt() { body_->finish(); }

 private:
  Ref<TextField> name_;
  Ref<TypedText> body_;
};
