// What an inn guest's quick battle handed over, kept on the device as well until it has been told: the server books
// it with the fight's report, and a player who quits before it is told (during the fight, with the award not yet
// taken, or while the guest still speaks) is told it at his next visit of the inn, in place of never.
#pragma once

#include <optional>

#include "model/drop/DropRecord.h"
#include "platform/data/Value.h"

namespace InnAwardNote {

struct Left {
  DropList fight;  // The report's own award, which the battle's award button shows; empty once it has been shown.
  Value inn;       // The inn's award record, which the guest's closing talk applies.
  Value guest;     // The guest's `sys_npc_id`, whose row words the inn's award.
};

// As the quick battle hands the inn's record over, with the report's own award.
void keep(const Value& inn, const DropList& fight, const Value& guest);
// The battle's award button has shown the report's own award.
void fightAwardTold();
// The inn has told its record.
void forget();
// What an earlier run of this player handed over and left untold; forgotten as it is given.
std::optional<Left> takeLeftUntold();

}  // namespace InnAwardNote
