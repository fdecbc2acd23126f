// Takes a client that has just been launched through login to the settled home city.
#pragma once

#include <functional>
#include <string>

namespace standin {
class Standin;
}

namespace drive {

// Lets time pass until `arrived` holds; fails the step when that takes too long.
void runUntil(const std::string& goal, const std::function<bool()>& arrived);

void runToCity(standin::Standin& services, const std::string& player);

}  // namespace drive
