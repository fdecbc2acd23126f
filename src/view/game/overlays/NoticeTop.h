// The bar that slides down from the top of the screen with a notice from the server.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class NoticeTop : public RSprite {
 public:
  static NoticeTop& getInstance() { return singleton<NoticeTop>(); }
  NoticeTop();

  // `text` is in the server's markup. It replaces a notice that is showing, and gets its own full time.
  void show(const std::string& text);
  void close();

 private:
  Ref<TextField> label_;
  UniqueHandle closing_;
};
