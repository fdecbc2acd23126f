// The user agreement, which some editions ask the player to accept once, before anything is downloaded.
#pragma once

#include "platform/base/Job.h"

namespace Xieyi {

inline constexpr char kQuestion[] = "是否同意《Brenlo网络用户协议》？";

// Calls `done` at once where no agreement is due, else when the player has agreed.
void ask(Action done);
void recordAgreement();
// Opens the agreement's page in the browser.
void toURL();

}  // namespace Xieyi
