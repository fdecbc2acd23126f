#include "app/Wiring.h"

#include <vector>

#include "core/scene/TequanOpenManager.h"
#include "platform/base/Ref.h"

namespace {

std::vector<void (*)()>& wirings() { return singleton<std::vector<void (*)()>>(); }

}  // namespace

Wiring::Wiring(void (*wire)()) { wirings().push_back(wire); }

// A second start in one process wires everything again: the privilege routes of the first are forgotten first, so that
// only a privilege that two features claim in one pass is an error.
void wirePorts() {
  TequanOpenManager::clearRoutes();
  for (const auto wire : wirings()) wire();
}
