// The celebrity that the friendship popup's pager now shows, raised on LfRtManger for the skill rows.
#pragma once

#include "platform/base/Event.h"

struct TeacherEvent {
  static constexpr DataEventType<int> TEACHER_CHANGE{"teacher_change", true};  // The data is the `teacher_id`.
};
