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

}  // namespace drive
