// What a remote call may run when it ends. Every handler is optional, and may take any of the listed parameter lists.
#pragma once

#include <string>

#include "core/AdaptiveHandler.h"
#include "platform/data/Value.h"

// (), (content) or (command, content).
using SuccessHandler =
    AdaptiveHandler<void(const std::string& command, const Value& content), Takes<>, Takes<1>, Takes<0, 1>>;

// (), (message), (command, code) or (command, code, message).
using ErrorHandler = AdaptiveHandler<void(const std::string& command, int code, const std::string& message), Takes<>,
                                     Takes<2>, Takes<0, 1>, Takes<0, 1, 2>>;

// () or (description).
using FaultHandler = AdaptiveHandler<void(const std::string& description), Takes<>, Takes<0>>;

struct CallHandlers {
  // Result 0. Without one, the answer is raised as NET_SERVER_CALLBACK and so reaches the open panel and scene.
  SuccessHandler success;
  // Takes a refusal over from the central handling, unless its message is a coded one ("@...").
  ErrorHandler error;
  // Runs after every refusal, whoever handled it: the place to close the busy indicator.
  ErrorHandler noticeError;
  // Takes a transport fault over from the network-error dialog. None of the others runs then.
  FaultHandler systemError;
  // Runs before any of the others, whatever the outcome.
  std::function<void()> ended;
};
