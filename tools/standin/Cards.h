// A player's card: the line-up that others are shown of him, on his card and in the challenges that it leads to.
#pragma once

#include "platform/data/Value.h"

namespace standin {

class Call;

// The card of the player `uid`: his own line-up where the stand-in keeps his state, else three heroes that his id
// picks from the written pool. Never the caller's, unless he is the one asked for.
Value lineUpCard(Call& call, int uid);

}  // namespace standin
