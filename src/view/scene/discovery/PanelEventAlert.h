// The dialog of an exploration event: clear over the scene below its top row, opened at once outside the queue.
#pragma once

#include "ui/alert/PAlertPanel.h"

class PanelEventAlert : public PAlertPanel {
 public:
  static constexpr double kTop = 85;

  // Opens the event; the last one opened is kept.
  static Ref<PanelEventAlert> showPanel(int eventId);
  static inline Weak<PanelEventAlert> panel;

  void show() override;
};
