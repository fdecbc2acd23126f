// The announcement window of edition 6's start screen.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class Announcement : public RSprite {
 public:
  // `notice` has a "title" and a "content". Without a content, `done` runs at once.
  static void open(Sprite& parent, const Value& notice, Action done);
  Announcement(std::string html, Action done);

 private:
  void build(Ref<BitmapData> frame);
  void addText();

  std::string html_;
  Action done_;
};
