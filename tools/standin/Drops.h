// What an answer grants or takes, laid where the client reads it: a balance in "user_info", a piece of gear in
// "equipment" (the weapon list and the bag), anything else in a stack of "items". A drop is the client's own shape,
// {"type": "user" or "matter", "id": ..., "num": ...}.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace standin {

class Call;
class Player;

namespace drops {

// The balance of "user_info" that a drop of type "user" names; empty for one the player does not keep.
std::string balanceOf(int id);
// What a drop moves: the name of a balance, or "item:" and the id of an item; empty for what the player does not keep.
std::string keyOf(const Value& drop);
// What the player holds of each thing that a drop can move, by its key: a balance of "user_info", and of an item the
// count of its stacks in "items" and of its pieces in "equipment", which the bag lists.
std::map<std::string, double> holdings(const Player& player);
// The drop records of an answer that the client reads as awards: all of them, but those under a path of the answer
// (keys joined by dots, lists passed through) that `shownOnly` names, or all of them where it names "".
std::vector<Value> handedOut(const Value& content, const std::vector<std::string>& shownOnly);
// Books what an answer hands out, so that no answer shows a gain that the player does not keep: of each thing, what
// its drop records add up to and the call has not moved already. What the call gained counts against them, as its
// holdings moved since `before` and what it took besides.
void bookHandedOut(Call& call, const Player& before, const Value& content, const std::vector<std::string>& shownOnly);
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
