// The one dispatcher that announces a collected alliance salary, for the button that glows while it waits.
#pragma once

#include "platform/base/Object.h"

class SalaryEvent : public Object {
 public:
  static constexpr EventType<> GET_SALARY{"get_salary"};

  static SalaryEvent& getInstance() { return singleton<SalaryEvent>(); }
};
