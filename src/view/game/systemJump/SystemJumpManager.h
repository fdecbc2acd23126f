// Follows links to features: finds the feature of a jump word, checks the player's level and opens it.
//
//   SystemJumpManager::jump(make<InfoSystemJump>("baoshi_hecheng"));
#pragma once

#include <string>

#include "view/game/systemJump/InfoSystemJump.h"

namespace SystemJumpManager {

// Also takes a way back (`record->from`), for which it first reopens the scene that the player had left.
void jump(const Ref<InfoSystemJump>& record);

// The first `count` words of the record's key; empty without a record.
std::string getKeyPrefix(Arg<const InfoSystemJump> record, int count = 1);

// Whether the player has the level of that feature's row or, for row 0, `openingLevel`. Floats the level that is
// needed when not. A feature without a row is closed.
bool level(int rowId, int openingLevel = 0);

}  // namespace SystemJumpManager
