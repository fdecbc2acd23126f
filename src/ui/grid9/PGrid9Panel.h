// One of the game's common nine-slice backgrounds, chosen by its key ("img_guid9_4", "img_tips").
#pragma once

#include "ui/grid9/PGrid9BasicPanel.h"

class PGrid9Panel : public PGrid9BasicPanel {
 public:
  PGrid9Panel(double width, double height, const std::string& key = kDefaultKey)
      : PGrid9BasicPanel(width, height, kDefaultPadding, "assets/images/img/" + key + ".swf", key) {}
};
