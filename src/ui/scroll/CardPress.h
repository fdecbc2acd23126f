// The press on a card or row that lies in a dragged list or strip.
#pragma once

#include <functional>

#include "platform/base/Job.h"

class DisplayObject;

// Shows the pressed look, if one is given, while the finger is down. A release on the card is a tap, unless the finger
// has travelled far enough to drag (`Tap::within`).
void bindCardPress(DisplayObject& card, std::function<void(bool pressed)> showPressed, Action onTap);
