// Whether the server has a player of a name, for the requests that reach another player by the name typed.
#pragma once

#include "platform/data/Value.h"

namespace standin {

class Call;

// One whom the stand-in keeps, or another whom its answers show (the sample's names, the acquaintances, the
// alliance's members). A log of what was sent is no witness: a save holds the names taken before an unknown one
// was refused.
bool hasPlayerNamed(Call& call, const Value& name);

}  // namespace standin
