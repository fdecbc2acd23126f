// One card of the back mountain's chooser. It slides in by itself, and is grey and deaf while its feature is closed.
#pragma once

#include "ui/base/RSprite.h"

class BtnEntrance : public RSprite {
 public:
  static constexpr EventType<> EVENT_SHOW_COMPLETE{"event_show_complete"};

  struct Face {
    int type;  // From 1; later cards slide in later.
    int featureId;
    const char* picture;
    uint32_t text;
  };

  BtnEntrance(const Face& face, Action onClick);

 private:
  void slideIn();
};
