// Makes the text fields of the game: html in the game's font, sized to the text, taking no input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Color.h"
#include "platform/text/TextField.h"
#include "ui/base/RFilter.h"

class Bitmap;

//   {.color = ColorManager::TXT_COLOR_BLACK, .size = 20, .width = 200, .align = TextAlign::Center}
struct LabelStyle {
  uint32_t color = 0xFFFFFF;
  double size = 24;
  bool bold = false;
  // With a width, the text is aligned in a box of that width, and set smaller if it is too long. Without one, `align`
  // says whether the label's position is its left edge, its middle or its right edge.
  double width = 0;
  TextAlign align = TextAlign::Left;
  bool wrap = false;  // Breaks lines at `width`; the height follows.
  // With `wrap`: the most that the lines may take, in a place of fixed height. A longer text is set smaller, and what
  // still does not fit is cut with an ellipsis, as a text too long for `width` is.
  double height = 0;
  double leading = 0;
  std::optional<GlowFilter> outline;
  bool links = false;  // Takes taps, for TextField::kLink.
  // With a width and no wrap: a text that one line could hold only below this size goes on two lines of this size
  // instead (a little smaller, down to three quarters of it, where a long word would push it onto a third or be
  // broken in its middle), the pair centred where the one line would be. 0 keeps one line, however small.
  double twoLinesBelow = 0;
  // The least size that a text too long for `width` is set in before it is cut, in the label's own pixels: 0 for the
  // readable floor, or that floor over the scale of what holds the label, where that is set smaller.
  double least = 0;
};

namespace RTextField {

Ref<TextField> label(Point position, std::string html, const LabelStyle& style = {});
// A field that something else fits to a room (`TextField::setShrinkWidth`) shows its whole text in a tip while it is
// cut, as a label with a width does. Given `whole`, the tip shows that instead, and also while the field shows a
// shorter form of it: the exact figure of an amount written in ten thousands. The action given back looks again, for
// a field whose text has changed.
Action offerWholeText(const Ref<TextField>& field, std::function<std::string()> whole = {});
// A plain name (it is escaped) in a quality colour "#rrggbb", on a dark plate. A dark colour keeps its meaning and gets
// a pale glow, so that it still reads there; the style's own outline gives way to it.
Ref<TextField> nameOnDark(Point position, std::string_view name, std::string_view color, LabelStyle style = {});
// The same, in the text colour 0xRRGGBB.
Ref<TextField> nameOnDark(Point position, std::string_view name, uint32_t color, LabelStyle style = {});
// A plain name that a rule cuts to `num` characters and "..." (RTools::getTxtLenToShrinkage), kept whole where it fits
// in `room` at that size: a count meant for wide letters would cut a short name of narrow ones in the middle of a word.
// For a label that sets a long text smaller to fit its width, `smallest` is the least size at which it may fit.
std::string nameWithin(std::string_view name, int num, double room, double size = 24, double smallest = 0);
// The same for a label of `style` that puts a long name on two lines (`twoLinesBelow`): the name is kept whole where
// that label holds it on one line or two, and cut only where it would take a third or have a word broken.
std::string nameWithin(std::string_view name, int num, const LabelStyle& style);

// A text that reads down a tall slot, as a tab's caption or a name down its plate, in one of two forms. Characters that
// stand in columns (RTools::standsInColumns) stand one below another: `downwards` gives their html, a character to a
// line, a space a line left empty so that words stand apart. A text in letters, stacked so, reads as none: its label
// lies along the slot instead, turned a quarter to read downwards (`layAlong`, once the label holds its text; give it
// the slot's length as its width, so that a long one is set smaller).
std::string downwards(std::string_view text);
void layAlong(TextField& label, const Rect& slot);

TextFormat getFormat(double size = 24, bool isBolder = false, std::string font = {});
Ref<TextField> initTextField(double x, double y, std::string html = {}, uint32_t color = 0xFFFFFF, double size = 24,
                             bool isBolder = false);
// Plain text in a fixed box, for the GPU layer.
Ref<TextField> initTextField3D(double x, double y, std::string text = {}, uint32_t color = 0xFFFFFF, double size = 24,
                               bool isBolder = false, Size box = {200, 30});
// The text drawn once into a picture; with a width, fitted to it.
Ref<Bitmap> initBmpTextField(double x, double y, std::string html = {}, uint32_t color = 0xFFFFFF, double size = 20,
                             bool isBolder = false, std::optional<Filter> filter = {}, double width = 0);

}  // namespace RTextField
