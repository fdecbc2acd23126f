// An offer's time left: whole days while it is long, a running clock towards its end. Hidden without time.
#pragma once

#include "ui/base/RSprite.h"

class OfferClock : public RSprite {
 public:
  struct Format {
    int countsUnderHours;
    int clockUnderHours;
    uint32_t daysText;
  };

  // The time is written at `textAt`, within `textWidth` where one is given (set smaller to keep to it); the caller
  // adds the caption.
  OfferClock(const Format& format, Point textAt, double textWidth = 0);

  // `record` names the offer that it counts for, where one clock shows the offer chosen.
  void show(int seconds, std::string record = {});

 private:
  void draw();

  const Format format_;
  const Ref<TextField> text_;
  int secondsLeft_ = 0;
  UniqueHandle timer_;
};
