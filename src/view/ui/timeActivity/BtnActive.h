// One event of the timed events' strip: its icon, lit while selected, and a turning glow while the event is flagged.
#pragma once

#include "ui/list/BasicMoveBox.h"
#include "view/ui/timeActivity/TimeActivity.h"

class BtnActive : public BasicMoveBox<TimeActivity::Row> {
 public:
  BtnActive();

 protected:
  void showData() override;
  void showSelect() override;
};
