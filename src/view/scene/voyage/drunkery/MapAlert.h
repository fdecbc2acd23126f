// The tavern's sea map: the picture of the eight ports and their routes, with nothing but a close button.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;

class MapAlert : public RSprite {
 public:
  static constexpr char kQueue[] = "voyage_drunkery_map_alert";

  MapAlert();
  const Weak<PAlertPanel>& dialog() const { return dialog_; }

 private:
  Weak<PAlertPanel> dialog_;
};
