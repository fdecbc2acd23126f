// Takes a client that has just been launched through login to the settled home city.
#pragma once

#include <functional>
#include <string>

#include "platform/data/Value.h"

namespace drive {

// Lets time pass until `arrived` holds; fails the step when that takes too long.
void runUntil(const std::string& goal, const std::function<bool()>& arrived);

// `settings` are those of the client, which name the services.
void runToCity(const Value& settings, const std::string& player);
// Logs the player of a client in the city out, as the settings' log-out does, and in again on the same server, to the
// settled home city: the client then holds what the server holds now.
void logInAgain();

}  // namespace drive
