/*
 * Tells a tap from a drag by comparing where a press began with where it ended. The handlers of
 * one binding share an optional point, which is empty while no press is pending. A press fills it,
 * and the release or link event takes it out before deciding.
 */
#include "ui/scroll/CardPress.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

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
    // The press began elsewhere, so this release is no tap.
    if (!from) return;
    // With a vertical listAxis, sideways travel is ignored.
    if (listAxis ? Tap::within(listAxis->of(event.design - *from)) : Tap::within(*from, event.design)) onTap();
  });
}

void bindLinkTap(TextField& text, std::function<void(const std::string&)> onLink, std::optional<Axis> listAxis) {
  const auto pressedAt = std::make_shared<std::optional<Point>>();
  text.on(Mouse::kDown, [=](const MouseEvent& event) { *pressedAt = event.design; });
  text.on(TextField::kLink, [=](const std::string& target) {
    const auto from = std::exchange(*pressedAt, std::nullopt);
    if (!from) return;
    const Point to = Stage::get().designPointer();
    if (listAxis ? Tap::within(listAxis->of(to - *from)) : Tap::within(*from, to)) onLink(target);
  });
}
