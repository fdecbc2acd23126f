// One entry of the gift log: who, which bouquet and what blessing it brought, how long ago, and a button to give back.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class LogItem : public RSprite {
 public:
  explicit LogItem(bool isMouseEvent = true) : RSprite(isMouseEvent) {}

  // How long ago a gift was, from the seconds since it.
  static std::string timeText(double seconds);

  void initPanel(Ref<CBigImages> cb);
  // An absent entry makes an empty row. `onGiveBack` runs after the give dialog has been opened for the other player.
  void data(const Value& data, Action onGiveBack = {});

 private:
  Ref<CBigImages> sheet_;
};
