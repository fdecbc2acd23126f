// The play button of a voice line, with the message's length and four bars that rise while it plays.
#pragma once

#include <string>
#include <vector>

#include "ui/base/RSprite.h"

class ChatItemTalk : public RSprite {
 public:
  ChatItemTalk(int seconds, Action onClick);

  void update(const std::string& text);
  void play();
  void stop();

 private:
  void showBars(int count);

  std::vector<Ref<DisplayObject>> bars_;
  Ref<TextField> length_;
  UniqueHandle animation_;
};
