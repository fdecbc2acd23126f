// What an opened chance pouch holds, kept on the device as well until the pick has told it: the server pays it with
// the throw, and a player who quits the game at the pouches is told it at his next visit of the board, in place of
// never.
#pragma once

#include <optional>

#include "model/drop/DropRecord.h"

namespace feeder::PouchAwardNote {

// As the pouches open, holding `award`.
void keep(const DropRecord& award);
// The pick has told it.
void told();
// What an earlier run of this player left in the pouches untold; forgotten as it is given. Nothing while the pouches
// of this run still hold it.
std::optional<DropRecord> takeLeftUntold();

}  // namespace feeder::PouchAwardNote
