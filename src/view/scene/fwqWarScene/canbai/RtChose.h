// The worship side: the champion's message, which the champion taps to edit, the three grades of worship, and the
// time and worships left.
#pragma once

#include <functional>
#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;

class RtChose : public RSprite {
 public:
  static constexpr double kWidth = 620;

  // The time left: whole days from 24 hours on, else whole hours.
  static std::string timeText(double seconds);

  // The line under the buttons is centred in `room`, up to kWidth, where a narrow screen leaves less.
  RtChose(Ref<CBigImages> sheet, std::function<void(int grade)> onWorship,
          std::function<void(const std::string&)> onMessage, double room = kWidth);
  void update(const Value& entry);
  void updateCountAdd(int change);
  int worshipsLeft() const { return left_; }

 private:
  void drawLine();
  void tapMessage();

  Ref<CBigImages> sheet_;
  std::function<void(int)> onWorship_;
  std::function<void(const std::string&)> onMessage_;
  Value entry_;
  int left_ = 0;
  std::string time_;
  Ref<TextField> message_;
  Ref<RSprite> tip_;
  Ref<TextField> line_;
};
