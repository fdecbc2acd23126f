// The busy indicator: a spinner on a cover that blocks the screen. It counts its openings, and closes by itself five
// seconds after the last.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "server/CallHandlers.h"

namespace RCircleLoading {

// A call to the game server under the indicator, which closes before any handler runs, whatever the outcome:
//
//   RCircleLoading::send("PackageService.sell", {playerId(), id}, {.success = guard([this] { refresh(); })});
void send(const std::string& command, const Value::List& params, CallHandlers handlers = {});

// The arguments of a further opening change nothing.
void show(const std::string& message = {}, double alpha = 0.5, bool isShowMovie = true);
// With a clear cover.
void showAlpha();
void close();
void forceClose();
bool isShown();

}  // namespace RCircleLoading
