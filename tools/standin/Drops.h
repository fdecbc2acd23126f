// What an answer grants or takes, laid where the client reads it: a balance in "user_info", a piece of gear in
// "equipment" (the weapon list and the bag), anything else in a stack of "items". A drop is the client's own shape,
// {"type": "user" or "matter", "id": ..., "num": ...}.
#pragma once

#include "platform/data/Value.h"

namespace standin {

class Call;

namespace drops {

// The balance of "user_info" that a drop of type "user" names; empty for one the player does not keep.
std::string balanceOf(int id);
// Gives or, with a sign of -1, takes a list of drops so many times, and lists what moved. Taking refuses when the
// player is short.
Value move(Call& call, const Value& drops, int times = 1, int sign = 1);
// A piece of gear that "goods.pieces" describes becomes one of "equipment"; anything else joins its stack, a new one of
// the kind that "goods.kinds" gives it (a sundry where it gives none).
void giveItem(Call& call, const Value& itemId, int count);
// Gives so many times what a row of the client's drop table holds, as "goods.drops" writes it.
void moveTableRow(Call& call, const Value& rowId, int times = 1);
void takeItem(Call& call, const Value& itemId, int count);
// A new piece of "equipment", unworn and unforged; gives it.
Value newPiece(Call& call, const Value& itemId, int type);

}  // namespace drops
}  // namespace standin
