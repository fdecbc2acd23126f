// Moving between screens by their registry keys (core/FeatureKeys.h).
#pragma once

#include "platform/base/Job.h"
#include "platform/data/Value.h"

namespace Screens {

// A key that is not registered is ignored.
void open(const std::string& key, const Value& data = nullptr);
// The same for later, as the handler of a button.
Action opener(std::string key, Value data = nullptr);
void closePanel();
// To the home city.
void goHome();

}  // namespace Screens
