// The lovers' festival's hub: the wheels, the panels and the draw dialog tell each other what happened through it.
// It lives as long as the application, and keeps the chosen group and the draws a request between openings.
#pragma once

#include <string>

#include "platform/base/Object.h"

class QixiControl : public Object {
 public:
  static QixiControl& getInstance() { return singleton<QixiControl>(); }

  static constexpr EventType<> EVENT_ROLL{"event_roll"};
  static constexpr EventType<> EVENT_ROLL_OVER{"event_roll_over"};
  static constexpr EventType<> EVENT_SELECT_GROUP{"event_select_group"};
  static constexpr EventType<> EVENT_BEGIN_MOVIE{"event_begin_movie"};
  static constexpr EventType<> EVENT_END_CHOUJIANG{"event_end_choujiang"};
  static constexpr EventType<> EVENT_CLOSE_CHOUJIANG{"event_close_choujiang"};

  void send(EventType<> type) { emit(type); }

  int selectGroup = 0;
  int selectNum = 1;
  double rollAddAngle = 0;
  int rollRolePanelType = 0;  // 1 the left wheel, 2 the right.
};
