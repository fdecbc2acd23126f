// The goals of the player's level, each with a tick or a cross, above the button that levels up once all are met.
#pragma once

#include <string>
#include <vector>

#include "ui/base/RSprite.h"

class LevelUpPanel : public RSprite {
 public:
  struct Goal {
    std::string html;
    bool met = false;
  };

  LevelUpPanel(const std::vector<Goal>& goals, Action completeFun);

  // Turns the "{name|#rrggbb}" of a goal's text into the name in that colour.
  static std::string clearLevelData(const std::string& text);

 private:
  void addRow(const Goal& goal, double y);
};
