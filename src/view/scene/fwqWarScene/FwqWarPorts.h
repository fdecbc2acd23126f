// What the tournament hub asks of the tournament's chat and of the sub-scenes that are wired in app/wiring/. An unwired
// sub-scene is simply not opened.
#pragma once

#include <string>

#include "platform/base/Port.h"

class IScene;

namespace FwqWarPorts {

// The tournament chat: connects once per opening of the hub, whatever later round lists say.
inline Port<void(const std::string& ip, int port, int uid, int chatUid, int serverGroup)> chatConnect;
// Closes the chat's socket and frees its window.
inline Port<void()> chatEnd;
// Makes the chat window, hidden; and shows it.
inline Port<void()> chatSetUp;
inline Port<void()> chatShow;
// Whether the chat's socket is connected now.
inline Port<bool()> chatHasConnected;

// Sub-scenes 4 (worship), 5 (guessing) and 7 (rankings and rewards).
inline Port<IScene*()> worshipScene;
inline Port<IScene*()> guessScene;
inline Port<IScene*()> rewardScene;

}  // namespace FwqWarPorts
