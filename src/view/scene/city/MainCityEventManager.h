// Through this hub the home city tells the bars over it when to get out of the way, and its buildings about presses.
#pragma once

#include "platform/base/Object.h"
#include "platform/display/DisplayObject.h"
#include "ui/base/SlideHome.h"

class MainCityEventManager : public Object {
 public:
  static constexpr EventType<> EVENT_SHOW_BEGIN{"event_show_begin"};
  static constexpr EventType<> EVENT_SHOW_COMPLETE{"event_show_complete"};
  static constexpr EventType<> EVENT_MOUSE_DOWN{"event_mouse_down"};
  static constexpr EventType<> EVENT_MOUSE_UP{"event_mouse_up"};
  static constexpr EventType<> EVENT_MOUSE_MOVE_START{"event_mouse_start_move"};
  static constexpr EventType<> EVENT_MOUSE_MOVE_END{"event_mouse_move_end"};
  // The buttons over the city fold away or unfold back, which they take `kFoldTime` to do.
  static constexpr EventType<> EVENT_BUTTONS_FOLD{"event_buttons_fold"};
  // The time in which a bar slides away or back.
  static constexpr Duration UI_MOVE_TIME = 0.3s;
  // After which a bar that slid back stands at home: a frame past its slide.
  static constexpr Duration kSettle = 0.1s;
  static constexpr Duration kFoldTime = 0.6s;

  static MainCityEventManager& getInstance() { return singleton<MainCityEventManager>(); }

  // For a bar: runs `away` when the city opens or is dragged, and `back` when it has come to rest. Meanwhile a bar that
  // slides away tells where it will stand again (`SlideHome`).
  static void follow(Object& owner, const Action& away, const Action& back) {
    auto* const bar = dynamic_cast<DisplayObject*>(&owner);
    const Action leave = [bar, away] {
      if (bar) SlideHome::leave(*bar);
      away();
    };
    const Action arrive = [&owner, bar, back] {
      back();
      if (bar) owner.after(UI_MOVE_TIME + kSettle, [bar] { SlideHome::arrived(*bar); });
    };
    for (const auto type : {EVENT_SHOW_BEGIN, EVENT_MOUSE_MOVE_START}) owner.listen(getInstance(), type, leave);
    for (const auto type : {EVENT_SHOW_COMPLETE, EVENT_MOUSE_MOVE_END}) owner.listen(getInstance(), type, arrive);
  }

  void sendEvent(EventType<> type) { emit(type); }

  // 0 while the city is entering, 1 once it is shown. A bar that is built at 0 starts out of the way.
  int showStatus = 0;
};
