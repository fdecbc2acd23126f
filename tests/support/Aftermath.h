// What a test leaves of the client in the process, taken away before the next test: `./test` gives each test a process
// of its own, and `velmora-tests` alone runs them one after another in one.
#pragma once

#include <string>

// Takes the screen's objects away with the game's layers and the city's focus, lays the GPU layer over the whole screen
// again, takes back a quit, sets the start-up's configuration back to what a new process has, closes the push socket,
// and points the package and the cache folder back where the process began: a test's scratch folders are gone with it.
void clearAfterTest(const std::string& cache);
