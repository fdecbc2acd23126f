// The bottom bar of the daily tasks: the share button with its count, the refreshes left with their button, and help.
#pragma once

#include "ui/base/RSprite.h"

class PBmpButton;

class DailyTaskBottom : public RSprite {
 public:
  // Where the edition has no sharing, the guide's exchange step goes on past the share step.
  static constexpr int kAfterShareGuide = 2041;

  DailyTaskBottom();
  void dispose() override;

 private:
  void addShare();
  void redrawRefresh();
  void askRefresh();

  Ref<PBmpButton> share_;
  Ref<RSprite> badge_;
  Ref<PBmpButton> refresh_;
  Ref<TextField> refreshLeft_;
};
