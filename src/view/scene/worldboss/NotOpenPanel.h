// The world boss's notice that the event is not open; it stays until the mask shows something else.
#pragma once

#include "view/scene/worldboss/ICDPanel.h"

class NotOpenPanel : public ICDPanel {
 public:
  NotOpenPanel();
};
