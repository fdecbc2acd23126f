// The press on a card or row that lies in a dragged list or strip.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Job.h"
#include "ui/scroll/Axis.h"

class TextField;

// Shows the pressed look, if one is given, while the finger is down. A release on the card is a tap unless the finger
// has travelled far enough to drag (`Tap::within`): along `listAxis`, the axis along which the list is dragged, or
// without one on either axis.
void bindCardPress(DisplayObject& card, std::function<void(bool pressed)> showPressed, Action onTap,
                   std::optional<Axis> listAxis = std::nullopt);

// A link in a text on such a card, such as a player's name: `onLink` gets the link's target, unless the press travelled
// as far as a drag, by the same rule. The binding ends with the text.
void bindLinkTap(TextField& text, std::function<void(const std::string& target)> onLink,
                 std::optional<Axis> listAxis = std::nullopt);
