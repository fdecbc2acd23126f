/*
 * Adds the wrapped text first and then builds the background from the height the text turned out
 * to need.
 */
#include "ui/grid9/PTxtGuid9Panel.h"

#include "core/ColorManager.h"
#include "ui/grid9/PGrid9Panel.h"

namespace {

constexpr int kMargin = 20;

}  // namespace

PTxtGuid9Panel::PTxtGuid9Panel(std::string html, double x, double y, double width, const std::string& key) {
  setPosition(x, y);
  const auto text = addLabel({kMargin, kMargin}, std::move(html),
                             {.color = ColorManager::TXT_COLOR_BLACK, .width = width - 2 * kMargin, .wrap = true});
  // Index 0 puts the background beneath the label, which is already a child.
  addChildAt(make<PGrid9Panel>(width, text->textHeight() + 2 * kMargin, key), 0);
}
