// The player's disciples as the formation service lists them.
#pragma once

#include "model/tb/Columns.h"
#include "platform/base/Ref.h"

struct DiziData : RefCounted {
  explicit DiziData(const Value& entry) {
    copyColumns(entry, CopyRule::Direct,
                {{"id", id},
                 {"system_npc_id", system_npc_id},
                 {"level", level},
                 {"user_npc_name", user_npc_name},
                 {"rate", rate},
                 {"colors", color},
                 {"location", location}});
  }

  int id = 0;
  int system_npc_id = 0;
  int level = 0;
  std::string user_npc_name;
  int rate = 0;  // Growth stars.
  int color = 0;
  int location = 0;  // Above 0 on the back hill.
};

// One who is offered for a position.
struct MatchDiziData : DiziData {
  explicit MatchDiziData(const Value& entry) : DiziData(entry) {
    copyColumns(entry, CopyRule::Direct,
                {{"has_zhuangbei", has_zhuangbei},
                 {"has_skill", has_skill},
                 {"has_xinfa", has_xinfa},
                 {"power", power},
                 {"in_formation", in_formation}});
  }

  int has_zhuangbei = 0, has_skill = 0, has_xinfa = 0;
  int power = 0;
  int in_formation = 0;  // Above 0 when he stands in this formation already.
};

using DiziDataList = std::vector<Ref<DiziData>>;
