// The press on a card that lies in a horizontally dragged strip.
#pragma once

#include <functional>

#include "platform/base/Job.h"

class DisplayObject;

// Shows the pressed look while the finger is down. A release on the card is a tap, unless the finger has moved
// sideways.
void bindCardPress(DisplayObject& card, std::function<void(bool pressed)> showPressed, Action onTap);
