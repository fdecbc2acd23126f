// What an exploration event shows: its figure, its title and text, and its one or two choices.
#pragma once

#include "ui/base/RSprite.h"

class EventAlertDisplayObject : public RSprite {
 public:
  static constexpr double kWidth = 900, kHeight = 420;
  static constexpr int kGuide = 2071, kPanelPoint = 207105;

  explicit EventAlertDisplayObject(int eventId);
  void dispose() override;
};
