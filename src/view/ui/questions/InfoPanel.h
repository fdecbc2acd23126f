// The questionnaire's introduction: its description, its period and its rewards, and the button that starts it.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class InfoPanel : public RSprite {
 public:
  InfoPanel(const Value& content, Action onStart);

  // "month/day hour" of a time, in the device's local time.
  static std::string momentText(double seconds);
};
