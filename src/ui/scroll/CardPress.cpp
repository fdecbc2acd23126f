#include "ui/scroll/CardPress.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/display/InputEvents.h"

namespace {

constexpr double kTapTravel = 20;

}  // namespace

void bindCardPress(DisplayObject& card, std::function<void(bool)> showPressed, Action onTap) {
  const auto pressX = std::make_shared<std::optional<double>>();
  card.on(Mouse::kDown, [=](const MouseEvent& event) {
    *pressX = event.design.x;
    showPressed(true);
  });
  card.on(Mouse::kReleaseOutside, [=] {
    pressX->reset();
    showPressed(false);
  });
  card.on(Mouse::kUp, [=](const MouseEvent& event) {
    const auto from = std::exchange(*pressX, std::nullopt);
    showPressed(false);
    if (from && std::abs(event.design.x - *from) <= kTapTravel) onTap();
  });
}
