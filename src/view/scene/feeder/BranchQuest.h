// One branch quest as the quest list gives it, and the board entry that it is played on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/drop/DropRecord.h"
#include "platform/base/Ref.h"

class Value;

namespace feeder {

// The first element of a quest's `star` list.
struct BoardEntry {
  explicit BoardEntry(const Value& entry);

  int id = 0;  // The board to play, and the name of the quest's picture.
  std::string recommend_lv;
  std::vector<int> recommend_skill;       // Skill kinds.
  std::vector<std::pair<int, bool>> npc;  // Celebrity id, and whether already befriended.
  std::vector<int> matter;                // Item ids that the quest can drop.
};

struct BranchQuest : RefCounted {
  explicit BranchQuest(const Value& record);

  bool isOpen() const { return open == 1; }
  bool isLegend() const { return zhixian_type > 0; }
  // What a start of this quest says it spent of its cost item ("You spent 2 Temple Pass."), or nothing.
  std::string spentText() const;

  int zid = 0;
  int open = 0;
  std::string icon;
  int zhixian_star = 0;
  int zhixian_type = 0;
  int special_act_open = 0;
  int64_t special_start_int = 0;
  int64_t special_end_int = 0;
  int zhixian_auto = 0;
  int zhixian_auto_left = 0;
  DropList zhixian_auto_drop;
  int physical_cost = 0;
  bool hasMatter = false;  // Both `need_matter_id` and `need_matter_num` were given.
  int need_matter_id = 0;
  int need_matter_num = 0;
  // The client writes these two after a purchase.
  int changelle_num = 0;
  int gold_cost = 0;
  std::optional<BoardEntry> board;
};

using QuestList = std::vector<Ref<BranchQuest>>;

}  // namespace feeder
