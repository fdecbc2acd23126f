// The goals of the player's level, each with a tick or a cross, above the button that levels up once all are met.
#pragma once

#include <string>
#include <vector>

#include "ui/base/RSprite.h"

class PBmpButton;

class LevelUpPanel : public RSprite {
 public:
  struct Goal {
    std::string html;
    bool met = false;
  };

  LevelUpPanel(const std::vector<Goal>& goals, Action completeFun);

  // Turns the "{name|#rrggbb}" of a goal's text into the name in that colour.
  static std::string clearLevelData(const std::string& text);
  // Where the tutorial points while the goals are met: the level-up that the player may ask for.
  void offerLevelUp();

 private:
  void addRow(const Goal& goal, double y);

  Ref<PBmpButton> button_;
};
