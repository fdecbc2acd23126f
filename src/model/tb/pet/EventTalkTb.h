// One talk script of the pet hills; built from the exploration's own query.
#pragma once

#include "model/tb/Columns.h"

struct EventTalkTb : RefCounted {
  explicit EventTalkTb(const Value& row) {
    copyColumns(row, CopyRule::SameNamed,
                {{"talk_id", talk_id}, {"pet_event_id", pet_event_id}, {"type", type}, {"talk", talk}});
  }

  int talk_id = 0;
  int pet_event_id = 0;
  int type = 0;
  std::string talk;
};
