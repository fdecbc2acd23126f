#include "ui/scroll/CardPress.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/display/InputEvents.h"

void bindCardPress(DisplayObject& card, std::function<void(bool)> showPressed, Action onTap,
                   std::optional<Axis> listAxis) {
  if (!showPressed) showPressed = [](bool) {};
  const auto pressedAt = std::make_shared<std::optional<Point>>();
  card.on(Mouse::kDown, [=](const MouseEvent& event) {
    *pressedAt = event.design;
    showPressed(true);
  });
  card.on(Mouse::kReleaseOutside, [=] {
    pressedAt->reset();
    showPressed(false);
  });
  card.on(Mouse::kUp, [=](const MouseEvent& event) {
    const auto from = std::exchange(*pressedAt, std::nullopt);
    showPressed(false);
    if (!from) return;
    if (listAxis ? Tap::within(listAxis->of(event.design - *from)) : Tap::within(*from, event.design)) onTap();
  });
}
