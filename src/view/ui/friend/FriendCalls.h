// The limit on calls for friends in the world chat: three, then a pause of 24 hours from the last of them.
#pragma once

#include <cstdint>

namespace FriendCalls {

// Counts a call in the player's file. False, and nothing is stored, during the pause. `now` is in ms since 1970.
bool take(int uid, int64_t now);

}  // namespace FriendCalls
