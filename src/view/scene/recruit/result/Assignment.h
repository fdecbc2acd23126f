// Sends recruited heroes to their hills, for both kinds of result.
#pragma once

#include "platform/base/Job.h"
#include "platform/data/Value.h"

// On success it credits the hero tokens, returns the hall to its main panel and calls `then`. When the hill is full it
// offers the roster manager, and the result stays on screen.
void assignRecruits(const char* request, const Value& choice, Action then = {});
