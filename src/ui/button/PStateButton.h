// A button of a sheet whose regions are named by state: name + "_up", "_down" and, if it is there, "_disabled".
// For regions that end in 1, 2 and 3 there is PBmpButton.
#pragma once

#include "ui/button/RButton.h"

class PStateButton : public RButton {
 public:
  // The sheet must be built.
  PStateButton(Arg<CBigImages> sheet, const std::string& name, ClickHandler onClick = {});
};
