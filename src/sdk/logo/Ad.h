// The advert window of edition 6's start screen, which the player may decline for the day.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class Ad : public RSprite {
 public:
  // `notice` has a picture "pic" and the address "addr" that a tap opens. Without an address, or when the advert has
  // been declined on this day of the month, `done` runs at once.
  static void open(Sprite& parent, const Value& notice, Action done);
  Ad(const Value& notice, Action done);

 private:
  void build(Ref<BitmapData> frame);
  void addAdvert(const Rect& area);
  void close(bool declined);

  std::string address_;
  std::string picture_;
  Action done_;
};
