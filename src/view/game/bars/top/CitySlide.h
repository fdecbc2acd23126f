// Lets a part of the top bar slide out of the way while the home city enters or is dragged.
#pragma once

#include <functional>

#include "platform/tween/Tween.h"

// `away` is asked each time, as the part's size may have changed.
void slideWithCity(DisplayObject& part, const TweenProps& home, std::function<TweenProps()> away);
