// Visits to the screens of the registry, so that a new screen is checked and measured without being listed anywhere.
#pragma once

#include <string>
#include <vector>

namespace drive {

class Journey;

std::vector<std::string> registeredKeys();
// Whether the screen opens by a record of the player's world, which the empty world does not hold: no player reaches it
// there.
bool opensByARecord(const std::string& key);

// The steps that open a screen from the home city, with the data it needs, and wait for it to come to rest.
std::string openingSteps(const std::string& key);
// From the home city, and on until the screen has come to rest.
void enterScreen(Journey& journey, const std::string& key);
void returnToCity(Journey& journey);
// Until the caches have let go of what no screen uses any more.
void awaitSweep(Journey& journey);

// Opens and closes each screen so many times after a first visit, which may fill what is kept for good. Throws
// StepFailure, naming every screen that left something behind.
void tour(Journey& journey, const std::vector<std::string>& keys, int visits);

}  // namespace drive
