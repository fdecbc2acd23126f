// The win log beside the wheel: the recent wins of all players and of the player, then each win as a turn ends.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class ScrollLogText;

class PanelInfo : public RSprite {
 public:
  PanelInfo(double x, double y);

  // Entries {drop: [drop]}; another player's also carries zm_name and level.
  void updateUIData(const Value& entries);
  void appendNewMyInfo(const Value& drops);
  void dispose() override;

  // One entry as a line of the log; empty when its first drop shows as nothing.
  static std::string lineOf(const Value& entry);

 private:
  Ref<ScrollLogText> _txt_box;
  Value _data;
};
