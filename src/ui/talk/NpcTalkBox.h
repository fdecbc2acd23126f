// The box of a dialogue: the speaker's name, and the line typed out a character at a time.
#pragma once

#include <deque>

#include "ui/base/RSprite.h"

class NpcTalkBox : public RSprite {
 public:
  NpcTalkBox();

  // The line is html. "{text|colour}" appears whole, in that colour, and "#sovra_name#" is the player's name.
  void update(const std::string& name, const std::string& line);
  bool isTextOutput() const { return !untyped_.empty(); }
  void allShowTxt();

 private:
  void type(size_t count);

  Ref<TextField> name_;
  Ref<TextField> body_;
  std::string typed_;
  std::deque<std::string> untyped_;
  UniqueHandle typing_;
};
