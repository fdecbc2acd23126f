// The central handling of the result codes that a caller has not taken over: each shortage leads to the place that
// mends it. Screens reach it through PHPServer::showMsg.
#pragma once

#include <string>

#include "platform/base/Port.h"

namespace ResultCodes {

void showMsg(int code, const std::string& message);

// What the OK buttons ask of the features.
inline Port<void()> logInAgain;  // The login entry on the game box, with the stored account.
inline Port<void()> openTopUp;
inline Port<void()> buyCelebrityExchange;
inline Port<void()> buyArenaChallenges;
inline Port<void()> buyWanderingTurns;
inline Port<void()> buyBranchTries;  // By the one-key branch panel when that is shown, else by the branch scene.

}  // namespace ResultCodes
