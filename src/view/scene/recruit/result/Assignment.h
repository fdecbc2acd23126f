// Sends recruited heroes to their hills, for both kinds of result.
#pragma once

#include "platform/base/Job.h"
#include "platform/data/Value.h"

// On success it calls `joined`, credits the hero tokens, returns the hall to its main panel and calls `then`. When the
// hill is full it offers the roster manager, and on any other refusal tells its reason; the result stays on screen.
void assignRecruits(const char* request, const Value& choice, Action then = {}, Action joined = {});
