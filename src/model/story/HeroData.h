// One stage of a chapter, as the chapter overview shows it.
#pragma once

#include "platform/data/Value.h"

struct HeroData {
  enum Status { kLocked, kDefeated, kOpen };

  HeroData() = default;
  explicit HeroData(const Value& stage)
      : npc_task_id(stage["npc_task_id"].toInt()), status(stage["status"].toInt(kOpen)) {}

  int npc_task_id = 0;
  int status = kOpen;
};
