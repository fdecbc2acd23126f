/*
 * Blinks a field by a timer that swaps two colours; one cleanup per field, kept in a shared map,
 * stops the timer and restores the field's own colour.
 */
#include "ui/effects/CTextFlicker.h"

#include <map>

#include "platform/text/TextField.h"

namespace {

constexpr Duration kStepTime = 200ms;

// By field, what ends its flicker.
auto& running() { return singleton<std::map<const TextField*, Handle>>(); }

}  // namespace

void CTextFlicker::start(Arg<TextField> field, uint32_t flashColor, int steps) {
  if (!field) return;
  // Must come before `ownColor` is read, or a running flicker's flash colour could be taken for
  // the field's own. The handle is copied because the cleanup erases its map entry.
  if (const auto earlier = running().find(field.get()); earlier != running().end()) Handle(earlier->second).cancel();
  if (steps <= 1) return;

  const Weak<TextField> text = field.get();
  const uint32_t ownColor = field->format().color;
  field->setColor(flashColor);
  Handle timer = field->every(kStepTime, [=, step = 1]() mutable {
    // The flash set above is step 1, so odd steps flash: with 10 steps, the ninth tick restores
    // the colour after 1.8 s.
    text->setColor(++step % 2 == 1 ? flashColor : ownColor);
    if (step >= steps) Handle(running().at(text.get())).cancel();
  });
  running()[field.get()] = field->onDispose([timer, text, ownColor, key = field.get()]() mutable {
    timer.cancel();
    running().erase(key);
    if (text) text->setColor(ownColor);
  });
}
