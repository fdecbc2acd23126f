#include "app/Wiring.h"

#include <vector>

#include "platform/base/Ref.h"

namespace {

std::vector<void (*)()>& wirings() { return singleton<std::vector<void (*)()>>(); }

}  // namespace

Wiring::Wiring(void (*wire)()) { wirings().push_back(wire); }

void wirePorts() {
  for (const auto wire : wirings()) wire();
}
