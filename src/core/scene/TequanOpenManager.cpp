/*
 * Keeps a table from privilege id to a function that finds the scene to tell; openTequan runs that
 * function at the time of the call, so a finder can answer by what is shown then.
 */
#include "core/scene/TequanOpenManager.h"

#include <map>
#include <stdexcept>
#include <string>

#include "core/scene/ITequanOpen.h"

namespace TequanOpenManager {
namespace {

// Built on first use, so routes may be entered even while other static objects are being set up.
std::map<int, SceneFinder>& routes() {
  static std::map<int, SceneFinder> table;
  return table;
}

}  // namespace

void route(std::initializer_list<int> ids, SceneFinder find) {
  for (const int id : ids) {
    // emplace leaves an existing entry as it was, so the first finder survives the throw, as do
    // the ids entered before the repeated one.
    if (!routes().emplace(id, find).second)
      throw std::logic_error("privilege " + std::to_string(id) + " is routed twice");
  }
}

void openTequan(bool open, int id) {
  const auto found = routes().find(id);
  if (found == routes().end()) return;
  if (ITequanOpen* scene = found->second()) scene->openTequan(open, id);
}

void clearRoutes() { routes().clear(); }

}  // namespace TequanOpenManager
