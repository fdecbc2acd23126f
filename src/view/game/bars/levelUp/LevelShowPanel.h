// The dialog after a level-up: the level reached, its rewards, and what opens there or how to get stronger.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class PAlertPanel;
struct DropList;

class LevelShowPanel : public RSprite {
 public:
  LevelShowPanel() : RSprite(true) {}

  // Loads the pictures and queues the dialog, which owns the panel from then on.
  void initPanel(int lev, const DropList& award);

 private:
  void addBanner(int level);
  // A labelled box with a row that scrolls sideways.
  void addBox(double y, double height, const std::string& label, double rowY, Ref<RSprite> row);
  void addFeatureBox(double y, int level);
  void follow(const std::string& jumpWord);

  Ref<CBigImages> sheet_;
  Weak<PAlertPanel> dialog_;
  int movesSincePress_ = 0;
};
