// Makes a text field blink in a colour for a moment.
#pragma once

#include <cstdint>

#include "platform/base/Ref.h"

class TextField;

namespace CTextFlicker {

// Two steps of 200 ms make one blink. A flicker that is running on the field ends first.
void start(Arg<TextField> field, uint32_t flashColor, int steps = 10);

}  // namespace CTextFlicker
