// Tells the scene that uses a privilege that it was just bought, so that a scene open under the privilege store takes
// it at once. Each feature enters its own privileges from its wiring; an id that no feature entered tells nobody.
#pragma once

#include <functional>
#include <initializer_list>

class ITequanOpen;

namespace TequanOpenManager {

// Finds the scene to tell, or nothing. A scene that only takes the privilege while it is shown answers nothing
// otherwise.
using SceneFinder = std::function<ITequanOpen*()>;

// Enters ids for one scene. An id entered twice throws: two features would both be told, in no fixed order.
void route(std::initializer_list<int> ids, SceneFinder find);

// Called by the privilege store after each purchase that succeeded.
void openTequan(bool open, int id);

// Forgets every route, for tests.
void clearRoutes();

}  // namespace TequanOpenManager
