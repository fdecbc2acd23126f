/*
 * Draws its coloured backdrop around the caption, 10 beyond the label's bounds on each side, and
 * runs the action on a click.
 */
#include "view/developer/TestButton.h"

#include "platform/display/InputEvents.h"
#include "platform/text/TextField.h"

TestButton::TestButton(const std::string& caption, uint32_t color, Action onClick) : RSprite(true) {
  constexpr double kMargin = 10;
  graphics().fillRect(addLabel({kMargin, kMargin}, caption, {.size = 20})->bounds().inflated(kMargin), color);
  on(Mouse::kClick, std::move(onClick));
}
